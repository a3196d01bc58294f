// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns a picture rendered with an alpha channel into an opaque picture for a
// game that treats pure black RGB(0,0,0) as "transparent".

#include <QImage>
#include <QPoint>

namespace svg2bmp {

// Below this coverage (0..255) a pixel counts as not covered at all.
inline constexpr int kTransparentBelowAlpha = 8;

// Returns an RGB32 picture of the size of `picture` (ARGB32_Premultiplied):
// - pixels with coverage below kTransparentBelowAlpha become pure black (transparent);
// - all others are composited over `backdrop` at `placement` (the window position
//   of the picture's top-left corner), so antialiased edges blend into exactly the
//   pixels that will show around them, with no dark fringe;
// - a composited pixel that happens to come out pure black becomes RGB(1,1,1).
// The picture must lie inside the backdrop.
QImage flattenOverBackdrop(const QImage& picture, const QImage& backdrop, QPoint placement);

// Returns an RGB32 copy of an opaque picture in which no pixel is pure black, so a
// picture meant to be fully visible never has holes when drawn with the black key.
QImage withoutPureBlack(const QImage& picture);

}  // namespace svg2bmp
