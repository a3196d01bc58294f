// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DrawingScale.h"

#include <algorithm>
#include <cmath>

namespace platform {

int drawingScaleFor(double devicePixelRatio, double viewFactor) {
  const double wanted = devicePixelRatio * viewFactor;
  if (!(wanted > 1.0)) return 1;  // also catches NaN
  // Screen sizes divided by 600 are rarely whole: 1.999 is 2.
  const int scale = int(std::ceil(wanted - 0.01));
  return std::clamp(scale, 1, kLargestDrawingScale);
}

}  // namespace platform
