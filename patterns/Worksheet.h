// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Worksheets for the paper lesson: per pattern one page with the numbered
// hundred-field to colour and the numbers to colour listed under it, and,
// when asked for, its answer key after it, the same field with the pattern's
// squares filled. Drawn on any paged device (a printer, a PDF file) in
// millimetres of the paper, so the squares have the same size on every printer.

#include <QPainter>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

#include "core/Color.h"
#include "core/ColorFamily.h"
#include "core/Field.h"

namespace patterns {

struct WorksheetPattern {
  QString name;  // as the heading names it: "Herz"; empty for a drawing without a name
  core::Grid cells{};
  core::TColor color = 0;
};

enum class NumberOrder { Ascending, Changing };  // "Leicht", "Schwer"

struct WorksheetChoice {
  NumberOrder order = NumberOrder::Ascending;
  bool withAnswerKey = false;
  // The changing order listed is that of this round (from 1) of the pattern
  // since the game started: round 1 is a fresh game's first "Schwer" round.
  int round = 1;
};

// What the pages say, German, handed in by the caller that owns the texts.
struct WorksheetTexts {
  QString heading;          // the sheet's, for a pattern without a name
  QString headingBefore;    // before the pattern's name on the sheet
  QString answerKey;        // the answer key's, for a pattern without a name
  QString answerKeyBefore;  // before the pattern's name on the answer key
  QString nameAndDate;      // the line the child fills in
  QString colourThese;      // above the listed numbers
  QString footer;           // the game's name, in small print
  std::array<QString, core::kColorFamilyCount> colourNames;  // in the order of core::ColorFamily
};

class Worksheets {
 public:
  Worksheets(std::vector<WorksheetPattern> patterns, const WorksheetChoice& choice, WorksheetTexts texts);

  // Per pattern its sheet, then its answer key when one was asked for.
  int pageCount() const;
  // Draws page `page` (from 0). The painter's origin is the top-left corner
  // of the printable area, `area` its size in device pixels, and
  // `dotsPerInch` the device's resolution.
  void drawPage(QPainter& painter, QSize area, int dotsPerInch, int page) const;
  // The numbers the sheet of pattern `pattern` lists, in the chosen order.
  const std::vector<int>& listedNumbers(int pattern) const { return listed_[std::size_t(pattern)]; }

 private:
  std::vector<WorksheetPattern> patterns_;
  std::vector<std::vector<int>> listed_;
  bool withAnswerKey_;
  WorksheetTexts texts_;
};

// The name a worksheet gives the pattern in `path`: its file name, without
// the ".zrn" the game adds.
QString worksheetName(const QString& path);

}  // namespace patterns
