// The plain decoder must give exactly Qt's picture for the bitmaps it takes,
// and leave every other file to Qt's reader.

#include <QtEndian>
#include <gtest/gtest.h>

#include "platform/BitmapFile.h"
#include "tests/support/TestFiles.h"

namespace platform {
namespace {

using testing_support::bitmapFile;

// Three by two pixels, 24 bits: each row of 9 bytes padded to 12.
QByteArray threeByTwoRows() {
  return QByteArray::fromHex("0000ff 00ff00 ff0000 000000"    // red, green, blue
                             "ffffff 808080 204060 000000");  // white, grey, a mixed colour
}

QImage qtPicture(const QByteArray& file) {
  return QImage::fromData(file, "BMP").convertToFormat(QImage::Format_RGB32);
}

TEST(PlainBitmap, GivesQtsPictureForUncompressed24BitFilesEitherWayUp) {
  const QByteArray bottomUp = bitmapFile(3, 2, 24, 0, threeByTwoRows());
  const QByteArray topDown = bitmapFile(3, -2, 24, 0, threeByTwoRows());
  for (const QByteArray& file : {bottomUp, topDown}) {
    const std::optional<QImage> picture = decodePlainBitmap(file);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(*picture, qtPicture(file));
  }
  // Stored bottom row first: the first stored row is the picture's last.
  EXPECT_EQ(decodePlainBitmap(bottomUp)->pixel(0, 1), qRgb(255, 0, 0));
  EXPECT_EQ(decodePlainBitmap(topDown)->pixel(2, 1), qRgb(0x60, 0x40, 0x20));
}

TEST(PlainBitmap, LeavesEveryOtherFileToQtsReader) {
  const QByteArray whole = bitmapFile(3, 2, 24, 0, threeByTwoRows());
  QByteArray notBitmap = whole;
  notBitmap[0] = 'X';
  QByteArray coreHeader = whole;
  qToLittleEndian<quint32>(12, coreHeader.data() + 14);
  const struct {
    const char* what;
    QByteArray file;
  } others[] = {
      {"cut short by a byte", whole.left(whole.size() - 1)},
      {"only the headers", whole.left(54)},
      {"not a bitmap", notBitmap},
      {"an old core header", coreHeader},
      {"8 bits with a palette", bitmapFile(3, 2, 8, 0, QByteArray(8, '\0'))},
      {"32 bits", bitmapFile(3, 2, 32, 0, QByteArray(24, '\0'))},
      {"run-length compressed", bitmapFile(3, 2, 24, 1, threeByTwoRows())},
      {"no width", bitmapFile(0, 2, 24, 0, threeByTwoRows())},
      {"no height", bitmapFile(3, 0, 24, 0, threeByTwoRows())},
      {"larger than any screen", bitmapFile(1 << 20, 1 << 20, 24, 0, threeByTwoRows())},
  };
  for (const auto& other : others) {
    SCOPED_TRACE(other.what);
    EXPECT_FALSE(decodePlainBitmap(other.file).has_value());
  }
}

}  // namespace
}  // namespace platform
