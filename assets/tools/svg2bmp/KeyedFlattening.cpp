// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyedFlattening.h"

#include <stdexcept>

namespace svg2bmp {
namespace {

// Produces opaque pictures in which pure black is reserved for transparency. Both public functions
// convert their input to 32-bit pixels and pass each visible pixel through avoidKey, which moves
// black to the nearest dark grey. Only the compositing function writes the key colour, for pixels
// with too little coverage.
constexpr QRgb kPureBlack = 0xFF000000u;
constexpr QRgb kNearBlack = 0xFF010101u;

// Alpha is forced to opaque before comparing, so only the colour decides.
QRgb avoidKey(QRgb rgb) { return (rgb | 0xFF000000u) == kPureBlack ? kNearBlack : (rgb | 0xFF000000u); }

// Premultiplied "source over" of one channel; both inputs and the result are 0..255.
int over(int sourcePremultiplied, int alpha, int backdrop) {
  // Adding 127 rounds to the nearest value: source 64 at alpha 128 over 100 gives 64 + 12827 / 255
  // = 114.
  return sourcePremultiplied + (backdrop * (255 - alpha) + 127) / 255;
}

}  // namespace

QImage flattenOverBackdrop(const QImage& picture, const QImage& backdrop, QPoint placement) {
  const QImage src = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage bg = backdrop.convertToFormat(QImage::Format_RGB32);
  // The row pointers below are offset by the placement without further checks, so this test keeps
  // them inside the backdrop.
  if (!bg.rect().contains(QRect(placement, src.size())))
    throw std::invalid_argument("the picture does not lie inside the backdrop at its placement");

  QImage out(src.size(), QImage::Format_RGB32);
  for (int y = 0; y < src.height(); ++y) {
    const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(bg.constScanLine(y + placement.y())) + placement.x();
    auto* d = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < src.width(); ++x) {
      const int a = qAlpha(s[x]);
      if (a < kTransparentBelowAlpha) {
        // Written directly, since avoidKey would make it visible.
        d[x] = kPureBlack;
        continue;
      }
      d[x] = avoidKey(qRgb(over(qRed(s[x]), a, qRed(b[x])), over(qGreen(s[x]), a, qGreen(b[x])),
                           over(qBlue(s[x]), a, qBlue(b[x]))));
    }
  }
  return out;
}

QImage withoutPureBlack(const QImage& picture) {
  QImage out = picture.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* d = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) d[x] = avoidKey(d[x]);
  }
  return out;
}

}  // namespace svg2bmp
