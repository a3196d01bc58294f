// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures for a drawing scale: the ones rendered for it where they are,
// otherwise the plain ones with every pixel repeated, never smoothed.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/PictureFiles.h"

namespace platform {
namespace {

class PictureFolderWithScales : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    folder = dir.path() + QLatin1Char('/');
    // An icon's look: a red square on the black key.
    QImage plain(3, 2, QImage::Format_RGB32);
    plain.fill(Qt::black);
    plain.setPixel(1, 0, qRgb(220, 20, 20));
    ASSERT_TRUE(plain.save(folder + "icon.bmp", "BMP"));
    QDir(folder).mkdir("2x");
    QImage rendered(6, 4, QImage::Format_RGB32);
    rendered.fill(qRgb(10, 200, 10));
    ASSERT_TRUE(rendered.save(folder + "2x/icon.bmp", "BMP"));
  }

  QTemporaryDir dir;
  QString folder;
};

TEST_F(PictureFolderWithScales, ThePictureRenderedForTheScaleIsTaken) {
  const QImage picture = readPictureAtScale(folder, "icon.bmp", 2, picturesOnDisk());
  EXPECT_EQ(picture.size(), QSize(6, 4));
  EXPECT_EQ(picture.devicePixelRatio(), 2.0);
  EXPECT_EQ(picture.pixel(5, 3), qRgb(10, 200, 10));
  EXPECT_EQ(readPictureAtScale(folder, "icon.bmp", 1, picturesOnDisk()).size(), QSize(3, 2));
}

TEST_F(PictureFolderWithScales, WithoutOneThePlainPictureIsEnlargedPixelByPixel) {
  // No 3x folder at all, and a 2x picture cut short.
  QFile damaged(folder + "2x/icon.bmp");
  ASSERT_TRUE(damaged.resize(60));
  for (int scale : {2, 3}) {
    const QImage picture = readPictureAtScale(folder, "icon.bmp", scale, picturesOnDisk());
    ASSERT_EQ(picture.size(), QSize(3, 2) * scale);
    EXPECT_EQ(picture.devicePixelRatio(), double(scale));
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb expected = (x / scale == 1 && y / scale == 0) ? qRgb(220, 20, 20) : qRgb(0, 0, 0);
        ASSERT_EQ(picture.pixel(x, y), expected) << "scale " << scale << " at " << x << "," << y;
      }
  }
}

TEST_F(PictureFolderWithScales, AMissingPlainPictureFailsAtEveryScale) {
  for (int scale : {1, 2, 3})
    EXPECT_THROW(readPictureAtScale(folder, "gone.bmp", scale, picturesOnDisk()), PictureError);
  ASSERT_TRUE(QFile::remove(folder + "icon.bmp"));
  // The rendered one alone is enough for its scale.
  EXPECT_NO_THROW(readPictureAtScale(folder, "icon.bmp", 2, picturesOnDisk()));
}

}  // namespace
}  // namespace platform
