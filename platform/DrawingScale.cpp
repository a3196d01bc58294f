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

int startingDrawingScale(double devicePixelRatio, bool filledChosen, int screenWidth, int screenHeight) {
  const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  if (screenWidth <= 0 || screenHeight <= 0) return drawingScaleFor(ratio, 1.0);
  const bool ownSizeFits = 800 * ratio <= screenWidth && 600 * ratio <= screenHeight;
  if (!filledChosen && ownSizeFits) return drawingScaleFor(ratio, 1.0);
  // Filled: as high as the screen, or as wide where that is narrower, in the
  // screen's logical pixels.
  const double viewFactor = std::min(screenHeight / ratio / 600.0, screenWidth / ratio / 800.0);
  return drawingScaleFor(ratio, viewFactor);
}

}  // namespace platform
