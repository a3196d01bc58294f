// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PagePrinting.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <vector>

#include "platform/Printer.h"

namespace platform {

namespace {

// Room a copier or a hole punch can take without cutting into the page.
const QMarginsF kPdfMargins(12.0, 12.0, 12.0, 12.0);
constexpr int kPdfResolution = 600;

// The pages to print, in order: the dialog's range, each page as often as the
// printer will not copy it; collated copies run through the whole range.
std::vector<int> pagesToPrint(const QPrinter& printer, int pageCount) {
  int first = 0;
  int last = pageCount - 1;
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    // The dialog counts from 1, the list from 0: pages 2 to 9 of a document of five become 1 to 4.
    // A range that starts past the end leaves the list empty.
    first = printer.fromPage() - 1;
    last = std::min(last, printer.toPage() - 1);
  }
  // A printer that makes the copies itself gets each page once, or the copies would multiply.
  const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
  std::vector<int> pages;
  // Two copies of pages 0 and 1 come out as 0 1 0 1 when collated, otherwise as 0 0 1 1.
  if (printer.collateCopies()) {
    for (int copy = 0; copy < copies; ++copy)
      for (int page = first; page <= last; ++page) pages.push_back(page);
  } else {
    for (int page = first; page <= last; ++page) pages.insert(pages.end(), std::size_t(copies), page);
  }
  return pages;
}

}  // namespace

QPageSize paperOf(const QLocale& locale) {
  return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

bool writePdf(const QString& path, const QPageSize& paper, int pageCount, const DrawPage& draw) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  {
    // The inner scope destroys the writer before commit(), while the file it writes to is still
    // open.
    QPdfWriter pdf(&file);
    pdf.setCreator(QStringLiteral("Kolvex"));
    pdf.setResolution(kPdfResolution);
    pdf.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, kPdfMargins, QPageLayout::Millimeter));
    QPainter painter;
    // Leaving without commit() drops what was written and keeps the file at `path` as it was.
    if (!painter.begin(&pdf)) return false;
    const QSize area = pdf.pageLayout().paintRectPixels(pdf.resolution()).size();
    for (int page = 0; page < pageCount; ++page) {
      // The writer already stands on its first page, so a new one is begun only between pages.
      if (page > 0) pdf.newPage();
      draw(painter, area, pdf.resolution(), page);
    }
    if (!painter.end()) return false;
  }
  return file.commit();
}

void printPages(QPrinter& printer, int pageCount, const DrawPage& draw) {
  const std::vector<int> pages = pagesToPrint(printer, pageCount);
  // With nothing to print the painter never begins, so no print job is started.
  if (pages.empty()) return;
  QPainter painter;
  if (!painter.begin(&printer)) throw PrinterError(kNoPrinterMessage);
  const QSize area = printer.pageLayout().paintRectPixels(printer.resolution()).size();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // i counts sheets, not document pages: a repeated page needs a new sheet too.
    if (i > 0 && !printer.newPage()) {
      painter.end();
      throw PrinterError(kPageRefusedMessage);
    }
    draw(painter, area, printer.resolution(), pages[i]);
  }
  if (!painter.end()) throw PrinterError(kPageRefusedMessage);
}

}  // namespace platform
