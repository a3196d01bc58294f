// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Bitmap.h"

#include <QImage>
#include <algorithm>

#include "platform/speed/LargeImage.h"

namespace platform {

// The canvas refers to image_ itself, so later changes replace what image_ holds and leave the
// object in place.
Bitmap::Bitmap() : image_(1, 1, QImage::Format_RGB32), canvas_(image_) { image_.fill(Qt::white); }

// 10 x 5 at scale 3 makes 30 x 15 image pixels, and width() divides back to 10.
Bitmap::Bitmap(int width, int height, int scale)
    : image_(newLargeImage(width * scale, height * scale, 0xFFFFFFFFu)), canvas_(image_) {
  image_.setDevicePixelRatio(scale);
}

void Bitmap::setSize(int width, int height) { setSize(width, height, scale()); }

void Bitmap::setSize(int width, int height, int scale) {
  // Sizes below 1 are raised before scaling: 0 x 20 at scale 2 gives 2 x 40 image pixels.
  QImage resized =
      newLargeImage(std::max(width, 1) * scale, std::max(height, 1) * scale, toQColor(canvas_.brushColor()).rgb());
  resized.setDevicePixelRatio(scale);
  image_.swap(resized);
}

void Bitmap::loadFromFile(const QString& path, PictureFiles& pictures) {
  // Read before the swap, so when this throws the old picture stays.
  QImage loaded = pictures.read(path);
  // swap keeps the canvas bound to the same QImage object.
  image_.swap(loaded);
}

void Bitmap::loadAtScale(const QString& folder, const QString& file, int scale, PictureFiles& pictures) {
  QImage loaded = readPictureAtScale(folder, file, scale, pictures);
  image_.swap(loaded);
}

void Bitmap::changeScale(int scale) {
  if (scale == this->scale()) return;
  QImage changed = newLargeImage(width() * scale, height() * scale);
  // Set before the copy: the temporary canvas takes its scale from this ratio, and copyRect
  // repeats or drops pixels where it differs from image_'s.
  changed.setDevicePixelRatio(scale);
  Canvas(changed).copyRect(0, 0, width(), height(), image_, 0, 0);
  image_.swap(changed);
}

void Bitmap::takePictureOf(const Bitmap& loaded) {
  // Assigned, not swapped: the canvas stays bound to this image object.
  image_ = copyToLargeImage(loaded.image_);
  image_.setDevicePixelRatio(loaded.image_.devicePixelRatio());
}

void makeMask(Bitmap& mask, const Bitmap& source) {
  // The alpha byte is masked off here and below, so only the colour is compared.
  const QRgb background = toQColor(source.canvas().backgroundColor()).rgb() & 0xFFFFFF;
  QImage& out = mask.canvas().image();
  const QImage& in = source.image();
  // Pixel for pixel of the images: both are at the same scale.
  const int w = std::min(out.width(), in.width());
  const int h = std::min(out.height(), in.height());
  // The mask keeps its own size; where it reaches beyond the source it stays black.
  out.fill(Qt::black);
  for (int y = 0; y < h; ++y) {
    const auto* src = reinterpret_cast<const QRgb*>(in.constScanLine(y));
    auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < w; ++x) dst[x] = ((src[x] & 0xFFFFFF) == background) ? 0xFFFFFFFF : 0xFF000000;
  }
}

}  // namespace platform
