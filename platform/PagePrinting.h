#pragma once
// Documents of several pages, on paper or into a PDF file: the worksheets.
// The caller draws each page; this side knows the paper, the printer's page
// range and copies, and how a file is written whole or not at all.

#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QSize>
#include <QString>
#include <functional>

namespace platform {

// Draws page `page` (from 0). The painter's origin is the top-left corner of
// the printable area, `area` its size in device pixels, `dotsPerInch` the
// device's resolution.
using DrawPage = std::function<void(QPainter& painter, QSize area, int dotsPerInch, int page)>;

// The paper a user of `locale` buys: Letter where the locale measures in
// inches (the United States), otherwise A4.
QPageSize paperOf(const QLocale& locale);

// Writes a PDF of `pageCount` portrait pages of `paper` to `path`. The file
// appears whole or not at all: false when it cannot be written, and then a
// file that was at `path` before is unchanged.
bool writePdf(const QString& path, const QPageSize& paper, int pageCount, const DrawPage& draw);

// Prints on `printer` as its print dialog set it up: the pages of the range
// chosen there, and as many copies as asked for where the printer does not
// make them itself (a PDF file). Throws PrinterError when the printer refuses.
void printPages(QPrinter& printer, int pageCount, const DrawPage& draw);

}  // namespace platform
