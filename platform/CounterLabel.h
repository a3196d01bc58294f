// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A counter shown beside the score captions: fixed size, opaque background in
// its own colour, text centred at the top in Arial of 24 pixels; on a window
// shown larger, all of it as many times larger.

#include <QLabel>

#include "platform/Color.h"

namespace platform {

class CounterLabel : public QLabel {
  Q_OBJECT
 public:
  CounterLabel(QWidget* parent, int left, int top, int width, int height, TColor background);

  // Placed and lettered for a window shown `factor` times its own size.
  void fitView(double factor);

 private:
  QRect inWindow_;
};

}  // namespace platform
