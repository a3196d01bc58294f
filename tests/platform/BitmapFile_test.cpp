// SPDX-License-Identifier: GPL-3.0-or-later
// The plain decoder must give exactly Qt's picture for the bitmaps it takes,
// and leave every other file to Qt's reader; the check before Qt's reader must
// find every file that holds fewer rows than the reader reads.

#include "platform/BitmapFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryFile>
#include <QtEndian>
#include <fcntl.h>
#include <unistd.h>

#include "tests/support/TestFiles.h"

namespace platform {
namespace {

using testing_support::bitmapFile;

// Three by two pixels, 24 bits: each row of 9 bytes padded to 12.
QByteArray threeByTwoRows() {
  return QByteArray::fromHex(
      "0000ff 00ff00 ff0000 000000"    // red, green, blue
      "ffffff 808080 204060 000000");  // white, grey, a mixed colour
}

QImage qtPicture(const QByteArray& file) { return QImage::fromData(file, "BMP").convertToFormat(QImage::Format_RGB32); }

// `file` (with the 40-byte header) with a header of `size` bytes: zeros
// added after the 40 bytes, the pixels moved behind them.
QByteArray withHeaderSize(QByteArray file, quint32 size) {
  file.insert(54, QByteArray(qsizetype(size) - 40, '\0'));
  qToLittleEndian<quint32>(quint32(file.size()), file.data() + 2);
  qToLittleEndian<quint32>(14 + size, file.data() + 10);
  qToLittleEndian<quint32>(size, file.data() + 14);
  return file;
}

QByteArray withPixelsAt(QByteArray file, quint32 offset) {
  qToLittleEndian<quint32>(offset, file.data() + 10);
  return file;
}

// `file` written to disk and read back by readPlainBitmap, a few rows at a time.
std::optional<QImage> readFromDisk(const QByteArray& file) {
  QTemporaryFile disk;
  if (!disk.open() || disk.write(file) != file.size() || !disk.flush()) return QImage();
  const int descriptor = ::open(QFile::encodeName(disk.fileName()).constData(), O_RDONLY);
  std::optional<QImage> picture = readPlainBitmap(descriptor, file.size());
  ::close(descriptor);
  return picture;
}

// Reading from the file takes exactly what decoding the whole file in memory
// takes, and gives the same picture.
void expectSameFromDisk(const QByteArray& file) {
  const std::optional<QImage> inMemory = decodePlainBitmap(file);
  const std::optional<QImage> fromDisk = readFromDisk(file);
  ASSERT_EQ(fromDisk.has_value(), inMemory.has_value());
  if (inMemory) EXPECT_EQ(*fromDisk, *inMemory);
}

TEST(PlainBitmap, GivesQtsPictureForUncompressed24BitFilesEitherWayUp) {
  const QByteArray bottomUp = bitmapFile(3, 2, 24, 0, threeByTwoRows());
  const QByteArray topDown = bitmapFile(3, -2, 24, 0, threeByTwoRows());
  for (const QByteArray& file : {bottomUp, topDown}) {
    const std::optional<QImage> picture = decodePlainBitmap(file);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(*picture, qtPicture(file));
    expectSameFromDisk(file);
  }
  // Stored bottom row first: the first stored row is the picture's last.
  EXPECT_EQ(decodePlainBitmap(bottomUp)->pixel(0, 1), qRgb(255, 0, 0));
  EXPECT_EQ(decodePlainBitmap(topDown)->pixel(2, 1), qRgb(0x60, 0x40, 0x20));
}

TEST(PlainBitmap, GivesQtsPictureUnderEveryInformationHeaderQtsReaderReads) {
  for (quint32 size : {40u, 64u, 108u, 124u}) {
    SCOPED_TRACE(size);
    const QByteArray file = withHeaderSize(bitmapFile(3, 2, 24, 0, threeByTwoRows()), size);
    const std::optional<QImage> picture = decodePlainBitmap(file);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(*picture, qtPicture(file));
    expectSameFromDisk(file);
  }
}

// The game's own backgrounds are read in many pieces at scales 2 and 3 (the
// largest is 13 MB): every row lands where Qt's reader puts it.
TEST(PlainBitmap, ReadsTheGamesBackgroundOfEveryScaleFromDiskAsQtsReaderDoes) {
  for (const char* folder : {"", "2x/", "3x/"}) {
    SCOPED_TRACE(folder);
    QFile background(testing_support::builtGameDir() + QStringLiteral("/Bilder/") + QLatin1String(folder) +
                     QStringLiteral("background.bmp"));
    ASSERT_TRUE(background.open(QIODevice::ReadOnly));
    const QByteArray file = background.readAll();
    const std::optional<QImage> fromDisk = readPlainBitmap(int(background.handle()), file.size());
    ASSERT_TRUE(fromDisk.has_value());
    EXPECT_EQ(*fromDisk, qtPicture(file));
  }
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
      // Qt's reader takes these for the old core header, or reads the pixels
      // from where its header ends.
      {"a header of 41 bytes", withHeaderSize(whole, 41)},
      {"a header of 52 bytes", withHeaderSize(whole, 52)},
      {"a header of 2 GiB", QByteArray(whole).replace(14, 4, QByteArray::fromHex("28000080"))},
      {"pixels said to start inside the header", withPixelsAt(withHeaderSize(whole, 108), 54)},
  };
  for (const auto& other : others) {
    SCOPED_TRACE(other.what);
    EXPECT_FALSE(decodePlainBitmap(other.file).has_value());
    EXPECT_FALSE(readFromDisk(other.file).has_value());
  }
}

// A bitmap whose header Qt's reader reads as the old core one: 16-bit width
// and height at 18 and 20, whatever its header size says; ten by ten pixels
// at 24 bits, of which the file holds `rows` rows. Its 40-byte header's
// compression field says "run-length", which the reader does not look at.
QByteArray readAsOldHeader(quint32 headerSize, int rows) {
  QByteArray file = bitmapFile(0, 0, 24, 1);
  qToLittleEndian<quint32>(headerSize, file.data() + 14);
  qToLittleEndian<qint16>(10, file.data() + 18);
  qToLittleEndian<qint16>(10, file.data() + 20);
  qToLittleEndian<quint16>(1, file.data() + 22);
  qToLittleEndian<quint16>(24, file.data() + 24);
  return file + QByteArray(rows * 32, '\x40');
}

// Each file below holds fewer pixel rows than Qt's reader reads from it, and
// the reader would show the rows it did not find as black or noise.
TEST(PixelRowsCheck, FindsEveryFileThatHoldsFewerRowsThanQtsReaderReads) {
  const QByteArray whole = bitmapFile(3, 2, 24, 0, threeByTwoRows());
  // Eight bits: the reader reads the 256-colour palette first and the pixels
  // after it, although the file says they start four bytes before its end.
  QByteArray insidePalette = bitmapFile(4, 2, 8, 0, QByteArray(1024 + 8, '\0'));
  qToLittleEndian<quint32>(54 + 1024 - 4, insidePalette.data() + 10);
  insidePalette.chop(4);
  const struct {
    const char* what;
    QByteArray file;
  } cutShort[] = {
      {"cut short by a byte", whole.left(whole.size() - 1)},
      {"a header of 52 bytes, read as the old one", withHeaderSize(readAsOldHeader(52, 2), 52)},
      {"a header of 2 GiB, read as the old one", readAsOldHeader(0x80000028u, 10)},
      {"pixels said to start inside the header", withPixelsAt(withHeaderSize(whole, 108), 54).left(140)},
      {"pixels said to start inside the palette", insidePalette},
  };
  for (const auto& file : cutShort) {
    SCOPED_TRACE(file.what);
    ASSERT_FALSE(QImage::fromData(file.file, "BMP").isNull()) << "Qt's reader refuses it anyway";
    EXPECT_FALSE(holdsAllPixelRows(file.file));
  }
  EXPECT_TRUE(holdsAllPixelRows(whole));
  EXPECT_TRUE(holdsAllPixelRows(withHeaderSize(whole, 124)));
  EXPECT_TRUE(holdsAllPixelRows(withHeaderSize(readAsOldHeader(52, 10), 52)));
  EXPECT_TRUE(holdsAllPixelRows(bitmapFile(4, 2, 8, 0, QByteArray(1024 + 8, '\0'))));
}

}  // namespace
}  // namespace platform
