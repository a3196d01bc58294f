#include <gtest/gtest.h>

#include "core/Color.h"
#include "platform/Bitmap.h"

using core::rgb;
using platform::BrushStyle;

namespace {

void makeLightPanel(platform::Bitmap& panel) {
  panel.setSize(300, 80);
  panel.canvas().image().fill(qRgb(255, 248, 230));
  panel.canvas().setFontName("Arial");
  panel.canvas().setFontSize(14);
}

TEST(Canvas, BlackCaptionsWrittenAgainOverThemselvesKeepTheirPixels) {
  platform::Bitmap panel;
  makeLightPanel(panel);
  panel.canvas().setBrushStyle(BrushStyle::Clear);
  panel.canvas().textOut(10, 10, "Richtige:              ");
  const QImage once = panel.image().copy();
  for (int i = 0; i < 5; ++i) panel.canvas().textOut(10, 10, "Richtige:              ");
  EXPECT_EQ(panel.image(), once);
  platform::Bitmap blank;
  makeLightPanel(blank);
  EXPECT_NE(once, blank.image());  // the text was really written
}

TEST(Canvas, TextOnASolidBrushGetsTheBrushColourAsBackground) {
  platform::Bitmap panel;
  makeLightPanel(panel);
  panel.canvas().setBrushColor(rgb(165, 248, 129));
  panel.canvas().setFontColor(core::clGray);
  panel.canvas().textOut(10, 10, "7");
  // Beside the glyph but inside its cell.
  EXPECT_EQ(panel.canvas().pixel(10, 11), rgb(165, 248, 129));
  // Outside the cell the panel is untouched.
  EXPECT_EQ(panel.canvas().pixel(10 + panel.canvas().textWidth("7") + 3, 11), rgb(255, 248, 230));
}

TEST(Canvas, RectanglesExcludeTheirRightAndBottomEdgesAndAreOutlinedInBlack) {
  platform::Bitmap panel;
  makeLightPanel(panel);
  panel.canvas().setBrushColor(rgb(0, 0, 255));
  panel.canvas().rectangle(20, 20, 57, 57);
  EXPECT_EQ(panel.canvas().pixel(20, 20), core::clBlack);
  EXPECT_EQ(panel.canvas().pixel(56, 56), core::clBlack);
  EXPECT_EQ(panel.canvas().pixel(38, 38), rgb(0, 0, 255));
  EXPECT_EQ(panel.canvas().pixel(57, 38), rgb(255, 248, 230));
  EXPECT_EQ(panel.canvas().pixel(38, 57), rgb(255, 248, 230));
}

TEST(Canvas, RasterCopiesAndAndXorWorkBitForBit) {
  platform::Bitmap a, b;
  a.setSize(2, 1);
  b.setSize(2, 1);
  a.canvas().image().setPixel(0, 0, qRgb(0xF0, 0x0F, 0xAA));
  a.canvas().image().setPixel(1, 0, qRgb(0x12, 0x34, 0x56));
  b.canvas().image().setPixel(0, 0, qRgb(0xFF, 0x00, 0x0F));
  b.canvas().image().setPixel(1, 0, qRgb(0xFF, 0xFF, 0xFF));
  b.canvas().copyRect(0, 0, 1, 1, a.canvas(), 0, 0, platform::RasterOp::And);
  b.canvas().copyRect(1, 0, 1, 1, a.canvas(), 1, 0, platform::RasterOp::Xor);
  EXPECT_EQ(b.canvas().pixel(0, 0), rgb(0xF0, 0x00, 0x0A));
  EXPECT_EQ(b.canvas().pixel(1, 0), rgb(0xED, 0xCB, 0xA9));
}

}  // namespace
