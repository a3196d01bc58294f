// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Documents of several pages, on paper or into a PDF file: the worksheets.
// The caller draws each page; this side knows the paper, the printer's page
// range and copies, and how a file is written whole or not at all.

#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QString>

#include "platform/PageDrawing.h"

namespace platform {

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
