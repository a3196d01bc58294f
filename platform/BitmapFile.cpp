#include "platform/BitmapFile.h"

#include "platform/LargeImage.h"

namespace platform {

namespace {

qint64 littleEndian(const QByteArray& bytes, qsizetype at, int size) {
  quint32 value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | quint8(bytes[at + i]);
  return value;
}

}  // namespace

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

std::optional<QImage> decodePlainBitmap(const QByteArray& bytes) {
  // File header (14 bytes), then the 40-byte information header or a later
  // one that starts like it.
  constexpr qsizetype kHeaders = 14 + 40;
  if (bytes.size() < kHeaders || !bytes.startsWith("BM") || littleEndian(bytes, 14, 4) < 40) return std::nullopt;
  const qint64 pixelsAt = littleEndian(bytes, 10, 4);
  const qint64 width = qint32(littleEndian(bytes, 18, 4));
  const qint64 storedHeight = qint32(littleEndian(bytes, 22, 4));  // negative: top row first
  const qint64 planes = littleEndian(bytes, 26, 2), bits = littleEndian(bytes, 28, 2);
  const qint64 compression = littleEndian(bytes, 30, 4);
  const qint64 height = qAbs(storedHeight);
  constexpr qint64 kLargest = 1 << 15;
  if (planes != 1 || bits != 24 || compression != 0 || width <= 0 || height == 0 || width > kLargest ||
      height > kLargest || pixelsAt < kHeaders)
    return std::nullopt;
  const qint64 rowBytes = (width * 3 + 3) / 4 * 4;
  if (pixelsAt + rowBytes * height > bytes.size()) return std::nullopt;

  QImage picture = newLargeImage(int(width), int(height));
  if (picture.isNull()) return std::nullopt;
  const auto* pixels = reinterpret_cast<const uchar*>(bytes.constData()) + pixelsAt;
  for (qint64 row = 0; row < height; ++row) {
    const uchar* from = pixels + row * rowBytes;
    auto* to = reinterpret_cast<QRgb*>(picture.scanLine(int(storedHeight < 0 ? row : height - 1 - row)));
    for (qint64 x = 0; x < width; ++x, from += 3) to[x] = qRgb(from[2], from[1], from[0]);
  }
  return picture;
}

}  // namespace platform
