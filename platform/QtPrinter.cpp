// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtPrinter.h"

#include <QPrinterInfo>

namespace platform {

// Runs one print job at a time, to the default printer or a PDF: beginDoc() opens a painter on a
// fresh printer, the caller draws through canvas(), and endDoc() closes the painter, which
// completes the page.
QtPrinter::QtPrinter(QString pdfPath) : pdfPath_(std::move(pdfPath)) {}

QtPrinter::~QtPrinter() {
  if (painter_ && painter_->isActive()) painter_->end();
}

void QtPrinter::beginDoc() {
  if (painter_ && painter_->isActive()) throw PrinterError("Der Drucker druckt noch.");
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (!pdfPath_.isEmpty()) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(pdfPath_);
  } else if (QPrinterInfo::defaultPrinter().isNull() || printer_->outputFormat() != QPrinter::NativeFormat) {
    // Without a default printer QPrinter silently becomes a PDF printer with no file.
    throw PrinterError(kNoPrinterMessage);
  }
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(printer_.get())) {
    // With no painter left, a later endDoc() returns at once instead of reporting a refused page.
    painter_.reset();
    throw PrinterError(kNoPrinterMessage);
  }
}

// Zero before the first job; after endDoc() the kept printer still answers.
int QtPrinter::pageWidth() const { return printer_ ? printer_->width() : 0; }

QPainter& QtPrinter::canvas() { return *painter_; }

void QtPrinter::endDoc() {
  if (!painter_) return;
  const bool finished = painter_->end();
  // Dropped before the throw, so a refused page does not block the next beginDoc().
  painter_.reset();
  if (!finished) throw PrinterError(kPageRefusedMessage);
}

}  // namespace platform
