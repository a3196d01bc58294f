// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many pixels of the game's pictures stand for one pixel of its 800 x 600
// window. The game draws in window coordinates; on a screen scaled up by the
// desktop, or in the view that fills a big screen, its pictures are made at
// that many times their size, so texts and shapes come out at the screen's
// own resolution instead of as enlarged pixels.

namespace platform {

inline constexpr int kLargestDrawingScale = 3;

// The whole number of picture pixels per window pixel for a screen of
// `devicePixelRatio` showing the window `viewFactor` times its size: the
// product rounded up (a little under a whole number counts as that number),
// from 1 to kLargestDrawingScale.
int drawingScaleFor(double devicePixelRatio, double viewFactor);

// The drawing scale the game's 800 x 600 window will start at on a screen of
// `screenPixels` (device pixels; empty when unknown) at `devicePixelRatio`:
// filled when `filledChosen` or where the own size does not fit the screen,
// else at its own size. Told before Qt knows the screen, so that the pictures
// of that scale can be read ahead; where it guesses wrong, the pictures are
// only read later.
int startingDrawingScale(double devicePixelRatio, bool filledChosen, int screenWidth, int screenHeight);

}  // namespace platform
