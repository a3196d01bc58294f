// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reliability/SoakPrinter.h"

namespace reliability {

namespace {

// An A4 page as wide as the window.
constexpr int kPageWidth = 800;
// 800 * 297 / 210 = 1131.4, cut to whole pixels.
constexpr int kPageHeight = 1131;

}  // namespace

bool SoakPrinter::chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

// Records the text before throwing, so lastFailure() still has it once the exception is handled.
void SoakPrinter::refuse(const char* text) {
  ++refused_;
  lastFailure_ = QString::fromUtf8(text);
  throw platform::PrinterError(text);
}

void SoakPrinter::beginDoc() {
  lastFailure_.clear();
  if (painter_) refuse("Der Drucker druckt noch.");
  if (chance(0.25)) refuse("Kein Drucker gefunden.");
  page_ = QImage(kPageWidth, kPageHeight, QImage::Format_RGB32);
  // A new QImage has undefined pixels.
  page_.fill(Qt::white);
  painter_ = std::make_unique<QPainter>(&page_);
}

void SoakPrinter::endDoc() {
  if (!painter_) return;
  painter_->end();
  // Dropped before the refusal is drawn, so that a refused job does not leave the next beginDoc()
  // with a busy printer.
  painter_.reset();
  if (chance(0.1)) refuse("Der Drucker hat die Seite nicht angenommen.");
  ++pages_;
}

}  // namespace reliability
