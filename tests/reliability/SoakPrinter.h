// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A school printer as the soak meets it: pages go into an image the size of
// the window (one device pixel per window pixel), and now and then there is
// no printer or the job is refused. A PDF per printout would make long runs
// crawl; the PDF page itself is checked by the printing tests.

#include <QImage>
#include <QPainter>
#include <QString>
#include <memory>
#include <random>

#include "platform/Printer.h"

namespace reliability {

class SoakPrinter : public platform::Printer {
 public:
  explicit SoakPrinter(std::mt19937_64& random) : random_(random) {}

  void beginDoc() override;
  int pageWidth() const override { return page_.width(); }
  QPainter& canvas() override { return *painter_; }
  void endDoc() override;

  // The text of the failure the last job ended with; empty after a good job.
  const QString& lastFailure() const { return lastFailure_; }
  // Forgets the failure once the game has reported it.
  void clearFailure() { lastFailure_.clear(); }
  int pagesPrinted() const { return pages_; }
  int jobsRefused() const { return refused_; }

 private:
  bool chance(double probability);
  [[noreturn]] void refuse(const char* text);

  std::mt19937_64& random_;
  QImage page_;
  std::unique_ptr<QPainter> painter_;
  QString lastFailure_;
  int pages_ = 0;
  int refused_ = 0;
};

}  // namespace reliability
