#include "platform/Bitmap.h"

#include <QImage>

#include "platform/speed/LargeImage.h"

namespace platform {

Bitmap::Bitmap() : image_(1, 1, QImage::Format_RGB32), canvas_(image_) { image_.fill(Qt::white); }

Bitmap::Bitmap(int width, int height) : image_(newLargeImage(width, height, 0xFFFFFFFFu)), canvas_(image_) {}

void Bitmap::setSize(int width, int height) {
  QImage resized = newLargeImage(width > 0 ? width : 1, height > 0 ? height : 1, toQColor(canvas_.brushColor()).rgb());
  image_.swap(resized);
}

void Bitmap::loadFromFile(const QString& path, PictureFiles& pictures) {
  QImage loaded = pictures.read(path);
  // swap keeps the canvas bound to the same QImage object.
  image_.swap(loaded);
}

void Bitmap::takePictureOf(const Bitmap& loaded) {
  // Assigned, not swapped: the canvas stays bound to this image object.
  image_ = copyToLargeImage(loaded.image_);
}

void makeMask(Bitmap& mask, const Bitmap& source) {
  const QRgb background = toQColor(source.canvas().backgroundColor()).rgb() & 0xFFFFFF;
  const int w = std::min(mask.width(), source.width());
  const int h = std::min(mask.height(), source.height());
  QImage& out = mask.canvas().image();
  const QImage& in = source.image();
  out.fill(Qt::black);
  for (int y = 0; y < h; ++y) {
    const auto* src = reinterpret_cast<const QRgb*>(in.constScanLine(y));
    auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < w; ++x) dst[x] = ((src[x] & 0xFFFFFF) == background) ? 0xFFFFFFFF : 0xFF000000;
  }
}

}  // namespace platform
