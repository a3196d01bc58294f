// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's default printer through QPrinter, or a PDF file when a path is
// given (for printing to a file and for tests that look at the page).

#include <QPainter>
#include <QPrinter>
#include <memory>

#include "platform/Printer.h"

namespace platform {

class QtPrinter : public Printer {
 public:
  explicit QtPrinter(QString pdfPath = {});
  ~QtPrinter() override;

  void beginDoc() override;
  int pageWidth() const override;
  QPainter& canvas() override;
  void endDoc() override;

 private:
  QString pdfPath_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
};

}  // namespace platform
