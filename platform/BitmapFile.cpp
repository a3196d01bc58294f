// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BitmapFile.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/speed/LargeImage.h"

namespace platform {

namespace {

constexpr qint64 kFileHeader = 14;

qint64 littleEndian(const QByteArray& bytes, qsizetype at, int size) {
  quint32 value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | quint8(bytes[at + i]);
  return value;
}

// The information headers (Windows 3, OS/2 2, Windows 4 and 5) that Qt's
// reader reads as such. A header of any other size it reads as the old core
// header (12 bytes: 16-bit width and height), whatever the size says.
bool readAsInformationHeader(qint64 headerSize) {
  return headerSize == 40 || headerSize == 64 || headerSize == 108 || headerSize == 124;
}

}  // namespace

bool holdsAllPixelRows(const QByteArray& bytes) {
  if (bytes.size() < kFileHeader + 12) return false;
  const qint64 pixelsAt = littleEndian(bytes, 10, 4);
  const qint64 headerSize = littleEndian(bytes, 14, 4);
  const bool coreHeader = !readAsInformationHeader(headerSize);
  if (!coreHeader && bytes.size() < kFileHeader + 36) return false;
  const qint64 width = coreHeader ? littleEndian(bytes, 18, 2) : qint32(littleEndian(bytes, 18, 4));
  const qint64 height = coreHeader ? littleEndian(bytes, 20, 2) : qint32(littleEndian(bytes, 22, 4));
  const qint64 bits = littleEndian(bytes, coreHeader ? 24 : 28, 2);
  const quint32 compression = coreHeader ? 0 : littleEndian(bytes, 30, 4);
  constexpr quint32 kUncompressed = 0, kBitFields = 3;
  if ((compression != kUncompressed && compression != kBitFields) || width <= 0 || bits <= 0) return true;
  // The reader reads the header, then the colour masks or the palette, and
  // only then goes on to the pixels' offset: never back to an offset that
  // lies inside what it read before.
  qint64 tables = 0;
  if (bits <= 8) {
    const qint64 coloursUsed = coreHeader ? 0 : littleEndian(bytes, 46, 4);
    tables = (coloursUsed != 0 ? coloursUsed : qint64(1) << bits) * (headerSize == 12 ? 3 : 4);
  } else if (compression == kBitFields && (bits == 16 || bits == 32) && headerSize < 108) {
    tables = 3 * 4;
  }
  const qint64 pixelsFrom = qMax(pixelsAt, kFileHeader + headerSize + tables);
  if (pixelsFrom > bytes.size()) return false;
  const qint64 rowBytes = (width * bits + 31) / 32 * 4;
  return qAbs(height) <= (bytes.size() - pixelsFrom) / rowBytes;
}

namespace {

// Where and how the pixels of a plain bitmap lie.
struct PlainLayout {
  qint64 width = 0;
  qint64 height = 0;
  bool topRowFirst = false;
  qint64 pixelsAt = 0;
  qint64 rowBytes = 0;
};

// The layout of a whole uncompressed 24-bit bitmap of `fileSize` bytes that
// Qt's reader reads alike, from its first bytes `head`; none for any other.
std::optional<PlainLayout> plainLayout(const QByteArray& head, qint64 fileSize) {
  // File header (14 bytes), then an information header of a size Qt's
  // reader reads as one, which starts like the 40-byte one.
  if (head.size() < kFileHeader + 40 || !head.startsWith("BM")) return std::nullopt;
  const qint64 headerSize = littleEndian(head, 14, 4);
  if (!readAsInformationHeader(headerSize)) return std::nullopt;
  const qint64 pixelsAt = littleEndian(head, 10, 4);
  const qint64 width = qint32(littleEndian(head, 18, 4));
  const qint64 storedHeight = qint32(littleEndian(head, 22, 4));  // negative: top row first
  const qint64 planes = littleEndian(head, 26, 2), bits = littleEndian(head, 28, 2);
  const qint64 compression = littleEndian(head, 30, 4);
  const qint64 height = qAbs(storedHeight);
  constexpr qint64 kLargest = 1 << 15;
  // Pixels that start inside the header are where Qt's reader does not look
  // for them; it takes them from right after the header.
  if (planes != 1 || bits != 24 || compression != 0 || width <= 0 || height == 0 || width > kLargest ||
      height > kLargest || pixelsAt < kFileHeader + headerSize)
    return std::nullopt;
  const qint64 rowBytes = (width * 3 + 3) / 4 * 4;
  if (pixelsAt + rowBytes * height > fileSize) return std::nullopt;
  return PlainLayout{width, height, storedHeight < 0, pixelsAt, rowBytes};
}

// Stored rows `first`.. of `layout` (as many as `rows` holds) into `picture`.
void convertRows(QImage& picture, const PlainLayout& layout, qint64 first, const uchar* rows, qint64 count) {
  for (qint64 row = first; row < first + count; ++row, rows += layout.rowBytes) {
    const uchar* from = rows;
    auto* to = reinterpret_cast<QRgb*>(picture.scanLine(int(layout.topRowFirst ? row : layout.height - 1 - row)));
    for (qint64 x = 0; x < layout.width; ++x, from += 3) to[x] = qRgb(from[2], from[1], from[0]);
  }
}

}  // namespace

std::optional<QImage> decodePlainBitmap(const QByteArray& bytes) {
  const std::optional<PlainLayout> layout = plainLayout(bytes, bytes.size());
  if (!layout) return std::nullopt;
  QImage picture = newLargeImage(int(layout->width), int(layout->height));
  if (picture.isNull()) return std::nullopt;
  convertRows(picture, *layout, 0, reinterpret_cast<const uchar*>(bytes.constData()) + layout->pixelsAt,
              layout->height);
  return picture;
}

std::optional<QImage> readPlainBitmap(int descriptor, qint64 fileSize) {
  // Enough for any header the reader reads as an information header.
  QByteArray head(int(qMin<qint64>(fileSize, 256)), Qt::Uninitialized);
  if (::pread(descriptor, head.data(), std::size_t(head.size()), 0) != head.size()) return std::nullopt;
  const std::optional<PlainLayout> layout = plainLayout(head, fileSize);
  if (!layout) return std::nullopt;
  QImage picture = newLargeImage(int(layout->width), int(layout->height));
  if (picture.isNull()) return std::nullopt;
  // Some rows at a time through one small buffer: a 3x background is 13 MB,
  // which would be fresh memory, each page faulted in, only to be copied once.
  const qint64 rowsAtOnce = qMax<qint64>(1, (256 * 1024) / layout->rowBytes);
  std::vector<uchar> rows(std::size_t(rowsAtOnce * layout->rowBytes));
  for (qint64 first = 0; first < layout->height; first += rowsAtOnce) {
    const qint64 count = qMin(rowsAtOnce, layout->height - first);
    const std::size_t wanted = std::size_t(count * layout->rowBytes);
    std::size_t got = 0;
    while (got < wanted) {
      const ssize_t n = ::pread(descriptor, rows.data() + got, wanted - got,
                                off_t(layout->pixelsAt + first * layout->rowBytes) + off_t(got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return std::nullopt;  // cut short meanwhile: Qt's reader judges
      got += std::size_t(n);
    }
    convertRows(picture, *layout, first, rows.data(), count);
  }
  return picture;
}

}  // namespace platform
