#include "platform/Bitmap.h"

#include <QFile>
#include <QImage>

#include "platform/FileNames.h"

namespace platform {

PictureError::PictureError(const QString& path)
    : std::runtime_error(QStringLiteral("Bild fehlt oder ist beschädigt: %1").arg(path).toStdString()),
      path_(path) {}

Bitmap::Bitmap() : image_(1, 1, QImage::Format_RGB32), canvas_(image_) { image_.fill(Qt::white); }

Bitmap::Bitmap(int width, int height) : image_(width, height, QImage::Format_RGB32), canvas_(image_) {
  image_.fill(Qt::white);
}

void Bitmap::setSize(int width, int height) {
  QImage resized(width > 0 ? width : 1, height > 0 ? height : 1, QImage::Format_RGB32);
  resized.fill(toQColor(canvas_.brushColor()));
  image_.swap(resized);
}

namespace {

quint32 littleEndian(const QByteArray& bytes, int at, int size) {
  quint32 value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | quint8(bytes[at + i]);
  return value;
}

// Qt's BMP reader returns what it could read of a file that ends early, so a
// picture cut short (a full disk, a broken copy) would show half black instead
// of being reported. Uncompressed rows have a known size: the file must hold
// them all. Other files are left to the reader, which refuses what it cannot read.
bool holdsAllPixelRows(const QByteArray& bytes) {
  constexpr int kFileHeader = 14;
  if (bytes.size() < kFileHeader + 12) return false;
  const qint64 pixelsAt = littleEndian(bytes, 10, 4);
  const bool coreHeader = littleEndian(bytes, 14, 4) == 12;
  if (!coreHeader && bytes.size() < kFileHeader + 20) return false;
  const qint64 width = coreHeader ? littleEndian(bytes, 18, 2) : qint32(littleEndian(bytes, 18, 4));
  const qint64 height = coreHeader ? littleEndian(bytes, 20, 2) : qint32(littleEndian(bytes, 22, 4));
  const qint64 bits = littleEndian(bytes, coreHeader ? 24 : 28, 2);
  const quint32 compression = coreHeader ? 0 : littleEndian(bytes, 30, 4);
  constexpr quint32 kUncompressed = 0, kBitFields = 3;
  if ((compression != kUncompressed && compression != kBitFields) || width <= 0 || bits <= 0) return true;
  if (pixelsAt > bytes.size()) return false;
  const qint64 rowBytes = (width * bits + 31) / 32 * 4;
  return qAbs(height) <= (bytes.size() - pixelsAt) / rowBytes;
}

}  // namespace

void Bitmap::loadFromFile(const QString& path) {
  QFile file(findFileIgnoringCase(path));
  if (!file.open(QIODevice::ReadOnly)) throw PictureError(path);
  const QByteArray bytes = file.readAll();
  if (!holdsAllPixelRows(bytes)) throw PictureError(path);
  QImage loaded = QImage::fromData(bytes, "BMP");
  if (loaded.isNull()) throw PictureError(path);
  // swap keeps the canvas bound to the same QImage object.
  QImage converted = loaded.convertToFormat(QImage::Format_RGB32);
  image_.swap(converted);
}

void Bitmap::takePictureOf(const Bitmap& loaded) {
  // Assigned, not swapped: the canvas stays bound to this image object.
  image_ = loaded.image_;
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
