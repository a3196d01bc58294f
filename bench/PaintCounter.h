// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counts the paint events a widget receives, so that a benchmark can show that
// every timed step really reached the window's backing store.

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace bench {

class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) : widget_(widget) { widget_.installEventFilter(this); }
  ~PaintCounter() override { widget_.removeEventFilter(this); }
  PaintCounter(const PaintCounter&) = delete;
  PaintCounter& operator=(const PaintCounter&) = delete;

  int paints() const { return paints_; }
  // Pixels the paint events asked for, summed over their rectangles, and the
  // pixels of their bounding rectangles.
  long long regionPixels() const { return regionPixels_; }
  long long boundingPixels() const { return boundingPixels_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& widget_;
  int paints_ = 0;
  long long regionPixels_ = 0;
  long long boundingPixels_ = 0;
};

}  // namespace bench
