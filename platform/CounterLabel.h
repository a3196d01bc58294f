#pragma once
// A counter shown beside the score captions: fixed size, opaque background in
// its own colour, text centred at the top in Arial of 24 pixels.

#include <QLabel>

#include "platform/Color.h"

namespace platform {

class CounterLabel : public QLabel {
  Q_OBJECT
 public:
  CounterLabel(QWidget* parent, int left, int top, int width, int height, TColor background);
};

}  // namespace platform
