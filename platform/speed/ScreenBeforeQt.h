// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program can know of its screen before Qt has connected to it: the
// X screen's size and the scale factor asked for in the environment. Enough
// to tell which pictures the first frame will need (platform/DrawingScale.h),
// on the thread that reads them ahead.

namespace platform {

struct ScreenPixels {
  int width = 0;   // 0: unknown (no X display, or it did not answer)
  int height = 0;
};

// The size of the default X screen in pixels, asked over a connection of its
// own that makes no Qt object (so it may run on any thread before the
// application object exists).
ScreenPixels xScreenPixels();

// QT_SCALE_FACTOR as Qt reads it; 1 when unset or unreadable.
double scaleFactorFromEnvironment();

}  // namespace platform
