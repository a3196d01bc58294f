// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing at a drawing scale: the same calls in window pixels, carried out on
// pictures with two or three image pixels for each. Raster copies must stay
// exact (the icons' black key depends on it), outlines must cover whole
// window pixels, and texts must be drawn at the finer resolution, not enlarged.

#include <gtest/gtest.h>

#include <QPainter>
#include <set>

#include "core/Color.h"
#include "platform/Bitmap.h"
#include "platform/DrawingScale.h"

namespace {

using platform::Bitmap;
using platform::RasterOp;

TEST(DrawingScale, FollowsTheScreenAndTheViewRoundedUpToAtMostThree) {
  struct Case {
    double ratio, factor;
    int scale;
  } const cases[] = {
      {1.0, 1.0, 1}, {1.25, 1.0, 2},  {1.5, 1.0, 2},  {2.0, 1.0, 2}, {3.0, 1.0, 3}, {4.0, 1.0, 3},
      {1.0, 1.8, 2}, {1.0, 1.999, 2}, {1.0, 2.05, 3}, {2.0, 1.8, 3}, {1.0, 0.5, 1}, {0.0, 1.0, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::drawingScaleFor(c.ratio, c.factor), c.scale) << c.ratio << " x " << c.factor;
}

// Before Qt knows the screen, the scale the window will start at: its own
// size where it fits, filled as high as the screen (or as wide, where that is
// narrower) where chosen or where it does not fit.
TEST(DrawingScale, AtTheStartFollowsTheScreenAndTheViewChosen) {
  struct Case {
    double ratio;
    bool filled;
    int width, height;
    int scale;
  } const cases[] = {
      {1.0, false, 1920, 1080, 1}, {1.0, true, 1920, 1080, 2}, {1.0, true, 3840, 2160, 3},
      {1.0, true, 1024, 768, 2},   {1.0, true, 800, 600, 1},   {1.0, true, 2560, 1080, 2},
      {2.0, false, 3840, 2160, 2}, {2.0, true, 3840, 2160, 3}, {2.0, false, 2560, 1600, 2},
      {3.0, false, 3840, 2160, 3},
      // 1600 x 1200 does not fit 1920 x 1080: filled, 0.9 times at ratio 2.
      {2.0, false, 1920, 1080, 2}, {1.0, false, 640, 480, 1},
      // Unknown screens: the ratio alone.
      {1.0, true, 0, 0, 1},        {2.0, false, 0, 0, 2},      {0.0, true, 0, 0, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::startingDrawingScale(c.ratio, c.filled, c.width, c.height), c.scale)
        << c.ratio << (c.filled ? " filled on " : " own size on ") << c.width << "x" << c.height;
}

// A small scene drawn with every raster operation and an outlined rectangle.
void drawScene(Bitmap& target, int scale) {
  Bitmap stripes(6, 4, scale);
  for (int x = 0; x < 6; ++x) {
    stripes.canvas().setBrushColor(x % 2 ? core::rgb(0, 255, 0) : core::rgb(255, 0, 255));
    stripes.canvas().setPenColor(stripes.canvas().brushColor());
    stripes.canvas().rectangle(x, 0, x + 1, 4);
  }
  target.canvas().setBrushColor(core::rgb(40, 80, 120));
  target.canvas().setPenColor(core::clBlack);
  target.canvas().rectangle(1, 1, 9, 7);
  target.canvas().copyRect(2, 2, 6, 4, stripes.canvas(), 0, 0, RasterOp::And);
  target.canvas().copyRect(3, 3, 5, 3, stripes.canvas(), 1, 0, RasterOp::Xor);
  target.canvas().copyRect(0, 8, 4, 2, stripes.canvas(), 2, 1);
}

TEST(CanvasAtAScale, RasterCopiesAndOutlinesAreTheOnesOfScaleOneWithEveryPixelRepeated) {
  for (int scale : {2, 3}) {
    Bitmap plain(10, 10, 1);
    Bitmap fine(10, 10, scale);
    drawScene(plain, 1);
    drawScene(fine, scale);
    ASSERT_EQ(fine.image().size(), QSize(10, 10) * scale);
    EXPECT_EQ(fine.width(), 10);
    const QImage repeated = plain.image().scaled(plain.image().size() * scale);
    for (int y = 0; y < fine.image().height(); ++y)
      for (int x = 0; x < fine.image().width(); ++x)
        ASSERT_EQ(fine.image().pixel(x, y), repeated.pixel(x, y)) << "scale " << scale << " at " << x << "," << y;
  }
}

TEST(CanvasAtAScale, ReadsAndMasksWorkInWindowPixels) {
  Bitmap icon(4, 2, 2);
  icon.canvas().image().fill(Qt::black);
  icon.canvas().setBrushColor(core::rgb(250, 10, 10));
  icon.canvas().setPenColor(core::rgb(250, 10, 10));
  icon.canvas().rectangle(2, 0, 4, 2);
  EXPECT_EQ(icon.canvas().pixel(1, 1), core::clBlack);
  EXPECT_EQ(icon.canvas().pixel(3, 1), core::rgb(250, 10, 10));

  Bitmap mask(4, 2, 2);
  icon.canvas().setBackgroundColor(core::clBlack);
  platform::makeMask(mask, icon);
  EXPECT_EQ(mask.canvas().pixel(0, 0), core::clWhite);
  EXPECT_EQ(mask.canvas().pixel(3, 0), core::clBlack);
  // The whole image, not only its top-left quarter.
  EXPECT_EQ(QColor(mask.image().pixel(7, 3)), QColor(Qt::black));
  EXPECT_EQ(QColor(mask.image().pixel(1, 3)), QColor(Qt::white));
}

// The colours of an image, as a set.
std::set<QRgb> coloursOf(const QImage& image) {
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  return colours;
}

TEST(CanvasAtAScale, AChangeOfScaleKeepsEveryColourAndTheBlackKey) {
  Bitmap icon(8, 8, 1);
  icon.canvas().image().fill(Qt::black);
  icon.canvas().setBrushColor(core::rgb(200, 30, 30));
  icon.canvas().setPenColor(core::rgb(90, 90, 250));
  icon.canvas().rectangle(2, 2, 7, 7);
  const std::set<QRgb> before = coloursOf(icon.image());
  icon.changeScale(3);
  EXPECT_EQ(icon.scale(), 3);
  EXPECT_EQ(icon.width(), 8);
  EXPECT_EQ(coloursOf(icon.image()), before);
  EXPECT_EQ(icon.canvas().pixel(0, 0), core::clBlack);
  EXPECT_EQ(icon.canvas().pixel(4, 4), core::rgb(200, 30, 30));
}

TEST(CanvasAtAScale, TextIsDrawnAtTheFinerResolutionInTheSamePlace) {
  const QString text = QStringLiteral("Klicke auf 47");
  Bitmap fine(200, 40, 2);
  fine.canvas().setFontSize(14);
  fine.canvas().setBrushStyle(platform::BrushStyle::Clear);
  fine.canvas().textOut(10, 8, text);

  // What Qt draws for the same text on a picture of the same scale.
  QImage expected(fine.image().size(), QImage::Format_RGB32);
  expected.setDevicePixelRatio(2);
  expected.fill(Qt::white);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(19);
  font.setStyleStrategy(QFont::PreferAntialias);
  {
    QPainter painter(&expected);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(10, 8 + QFontMetrics(font).ascent(), text);
  }
  EXPECT_EQ(fine.image().convertToFormat(QImage::Format_RGB32), expected);

  // The width used for centring is the one of scale 1.
  Bitmap plain(200, 40, 1);
  plain.canvas().setFontSize(14);
  EXPECT_EQ(fine.canvas().textWidth(text), plain.canvas().textWidth(text));
}

}  // namespace
