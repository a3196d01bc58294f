// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the build renders into the game folder's "Bilder": sizes and file
// format the screens are laid out for, the black transparency key of the icons,
// and the parts of the background the game's drawing relies on.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <ostream>

namespace {

const QString kPictureDir = QStringLiteral(KOLVEX_GAME_DIR "/Bilder/");

struct PictureCase {
  const char* name;
  int width;
  int height;
  bool keyed;  // drawn with pure black as the transparent colour
};

constexpr std::array<PictureCase, 13> kPictures{{
    {"background.bmp", 800, 600, false},
    {"msgscrn.bmp", 280, 170, true},
    {"ic_open.bmp", 46, 50, true},
    {"ic_delete.bmp", 53, 50, true},
    {"ic_color.bmp", 62, 50, true},
    {"ic_design.bmp", 60, 50, true},
    {"ic_end.bmp", 54, 50, true},
    {"ic_new.bmp", 48, 50, true},
    {"ic_save.bmp", 54, 50, true},
    {"ic_ok.bmp", 64, 50, true},
    {"ic_printer.bmp", 52, 50, true},
    {"ic_SoundOn.bmp", 43, 43, true},
    {"ic_SoundOff.bmp", 40, 40, true},
}};

// Names the case in gtest's messages instead of dumping its bytes.
void PrintTo(const PictureCase& picture, std::ostream* out) { *out << picture.name; }

constexpr QRgb kKey = 0x000000;

QRgb rgbAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

QImage loadPicture(const char* name) {
  return QImage(kPictureDir + QLatin1String(name), "BMP").convertToFormat(QImage::Format_RGB32);
}

// Bits per pixel as written in the BITMAPINFOHEADER, or 0 when the file is not a BMP.
int bitsPerPixel(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QByteArray header = file.read(30);
  if (header.size() < 30 || !header.startsWith("BM")) return 0;
  return static_cast<uint8_t>(header[28]) | (static_cast<uint8_t>(header[29]) << 8);
}

class PictureFile : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureFile, IsA24BitBitmapOfTheSizeTheScreensAreLaidOutFor) {
  const PictureCase& picture = GetParam();
  EXPECT_EQ(bitsPerPixel(kPictureDir + QLatin1String(picture.name)), 24);
  const QImage image = loadPicture(picture.name);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), picture.width);
  EXPECT_EQ(image.height(), picture.height);
}

TEST_P(PictureFile, UsesPureBlackOnlyWhereAKeyedPictureIsTransparent) {
  const PictureCase& picture = GetParam();
  const QImage image = loadPicture(picture.name);
  ASSERT_FALSE(image.isNull());
  int transparent = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) transparent += rgbAt(image, x, y) == kKey;

  if (!picture.keyed) {
    EXPECT_EQ(transparent, 0) << "an opaque picture would get holes";
    return;
  }
  // Every icon and the message box are drawn with round outlines inside their
  // rectangle, so all four corners show the background...
  const int right = image.width() - 1;
  const int bottom = image.height() - 1;
  EXPECT_EQ(rgbAt(image, 0, 0), kKey);
  EXPECT_EQ(rgbAt(image, right, 0), kKey);
  EXPECT_EQ(rgbAt(image, 0, bottom), kKey);
  EXPECT_EQ(rgbAt(image, right, bottom), kKey);
  // ...while the symbol itself fills a good part of the rectangle.
  const int area = image.width() * image.height();
  EXPECT_GT(area - transparent, area * 35 / 100);
  EXPECT_GT(transparent, area * 5 / 100);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureFile, testing::ValuesIn(kPictures),
                         [](const testing::TestParamInfo<PictureCase>& info) {
                           QString name = QString::fromLatin1(info.param.name);
                           name.chop(4);
                           return name.toStdString();
                         });

class BackgroundPicture : public testing::Test {
 protected:
  void SetUp() override {
    image = loadPicture("background.bmp");
    ASSERT_EQ(image.size(), QSize(800, 600));
  }
  QImage image;
};

TEST_F(BackgroundPicture, ShowsTheHundredEmptySquaresOnTheBoardsFortyPixelGrid) {
  const QRgb square = rgbAt(image, 342 + 20, 62 + 20);
  const QRgb lane = rgbAt(image, 340, 61);
  ASSERT_NE(square, lane);
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 10; ++column) {
      const int left = 342 + 40 * column;
      const int top = 62 + 40 * row;
      SCOPED_TRACE(testing::Message() << "column " << column << ", row " << row);
      // All of the 37 x 37 square is the one empty-square colour, up to its edges...
      for (int y = top; y < top + 37; ++y)
        for (int x = left; x < left + 37; ++x) ASSERT_EQ(rgbAt(image, x, y), square) << x << "," << y;
      // ...and the lanes just right of it and below it are not.
      EXPECT_NE(rgbAt(image, left + 37, top + 18), square);
      EXPECT_NE(rgbAt(image, left + 18, top + 37), square);
    }
  }
}

TEST_F(BackgroundPicture, HasTheSameColourAlongEachRowOfTheToolbarStrip) {
  // Icons are blended over the strip once but drawn at several places (ic_new at
  // x 30 and 355, ic_printer at 367 and 439); that only fits if no row changes along x.
  for (int y = 520; y < 600; ++y) {
    const QRgb first = rgbAt(image, 0, y);
    for (int x = 1; x < 800; ++x) ASSERT_EQ(rgbAt(image, x, y), first) << x << "," << y;
  }
}

TEST(MessageBoxPicture, IsLightAndPlainWhereItsTwoLinesOfTextGo) {
  // The two 19 px lines start at y 60 and 85 inside the picture, centred on it.
  const QImage image = loadPicture("msgscrn.bmp");
  ASSERT_EQ(image.size(), QSize(280, 170));
  for (int y = 55; y < 110; ++y) {
    for (int x = 40; x < 240; ++x) {
      const QColor pixel = QColor::fromRgb(image.pixel(x, y));
      ASSERT_GT(pixel.lightness(), 220) << x << "," << y;
    }
  }
}

}  // namespace
