// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sheet of headed tables, for the teacher: the summary of the round log.
// The same sheet is drawn on one page of paper (a printer, a PDF file, the
// view on the screen) and written as plain text for a terminal, so that what
// the command line tells and what the page shows cannot differ.

#include <QPainter>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace patterns {

struct SheetTable {
  QString heading;
  QStringList columns{};  // the columns' headings; none: the table has no heading row
  std::vector<QStringList> rows{};
  int leftAligned = 1;  // the first columns, which hold words; the others hold numbers
  QString whenEmpty{};  // the line in place of a table without rows
  QString note{};       // a line under the table, or nothing
  bool operator==(const SheetTable&) const = default;
};

struct TableSheet {
  QString title;
  QStringList lead;  // the lines under the title
  std::vector<SheetTable> tables;
  QString footer;    // in small print at the foot of the page
  bool operator==(const TableSheet&) const = default;
};

// Draws the sheet on one page. The painter's origin is the top-left corner
// of the printable area, `area` its size in device pixels, `dotsPerInch` the
// device's resolution. A sheet longer than the page is drawn smaller, so that
// all of it is on the one page.
void drawTableSheet(QPainter& painter, QSize area, int dotsPerInch, const TableSheet& sheet);

// The sheet as lines of text, the tables' columns lined up in spaces.
QString tableSheetText(const TableSheet& sheet);

}  // namespace patterns
