// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/PaintCounter.h"

#include <QPaintEvent>

namespace bench {

// Adds up the widget's paint events and their pixel areas before the widget handles them.
bool PaintCounter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &widget_ && event->type() == QEvent::Paint) {
    ++paints_;
    const auto* paint = static_cast<QPaintEvent*>(event);
    for (const QRect& rect : paint->region()) regionPixels_ += static_cast<long long>(rect.width()) * rect.height();
    boundingPixels_ += static_cast<long long>(paint->rect().width()) * paint->rect().height();
  }
  // False passes the event on; true would keep the widget from painting.
  return false;
}

}  // namespace bench
