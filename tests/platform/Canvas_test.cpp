// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/Color.h"
#include "platform/Bitmap.h"

using core::rgb;
using platform::BrushStyle;

namespace {

// The size comes first because the fill reaches only the pixels the image has at that moment. The
// tests below look for this fill colour, 255, 248, 230, wherever nothing may have been drawn.
void makeLightPanel(platform::Bitmap& panel) {
  panel.setSize(300, 80);
  panel.canvas().image().fill(qRgb(255, 248, 230));
  panel.canvas().setFontName("Arial");
  panel.canvas().setFontSize(14);
}

TEST(Canvas, BlackCaptionsWrittenAgainOverThemselvesKeepTheirPixels) {
  platform::Bitmap panel;
  makeLightPanel(panel);
  // With a solid brush each call would paint the cell's background anew and hide what lay beneath.
  // A clear one leaves the earlier glyphs in place, so soft edge pixels blended over themselves
  // would grow darker.
  panel.canvas().setBrushStyle(BrushStyle::Clear);
  panel.canvas().textOut(10, 10, "Richtige:              ");
  const QImage once = panel.image().copy();
  for (int i = 0; i < 5; ++i) panel.canvas().textOut(10, 10, "Richtige:              ");
  EXPECT_EQ(panel.image(), once);
  platform::Bitmap blank;
  makeLightPanel(blank);
  EXPECT_NE(once, blank.image());  // the text was really written
}

// The announced number is larger than the glyphs Qt caches; it must come out
// the same whatever the program wrote before it, in any size, colour or
// scale, or a repaint and a change of scale there and back would move its
// edge pixels.
TEST(Canvas, LargeTextHasTheSamePixelsWhateverWasWrittenBefore) {
  // Each call builds its own panel, so two results for the same colour can differ only through
  // something kept outside the panel, such as cached glyphs.
  const auto announce = [](core::TColor colour) {
    platform::Bitmap panel;
    makeLightPanel(panel);
    panel.setSize(300, 120);
    // The fill is repeated because the panel has just grown from 80 to 120 rows, and the whole
    // picture is compared.
    panel.canvas().image().fill(qRgb(255, 248, 230));
    panel.canvas().setFontSize(72);
    panel.canvas().setFontColor(colour);
    panel.canvas().setBrushStyle(BrushStyle::Clear);
    panel.canvas().textOut(90, 0, "14");
    return panel.image().copy();
  };
  const QImage black = announce(core::clBlack);
  const QImage red = announce(core::clRed);
  struct Before {
    int pixels;
    core::TColor colour;
    int scale;
  } const written[] = {
      {19, core::clRed, 1},    {13, core::clBlack, 1}, {43, core::clBlack, 1}, {96, core::clBlack, 2},
      {19, core::clSilver, 1}, {24, core::clBlack, 1}, {57, core::clBlack, 3},
  };
  // What one round leaves behind is still there in the next, so later rows are tested after all
  // the earlier ones too.
  for (const Before& before : written) {
    SCOPED_TRACE(QStringLiteral("after %1 pixels at scale %2").arg(before.pixels).arg(before.scale).toStdString());
    platform::Bitmap other(200, 100, before.scale);
    other.canvas().setFontPixelSize(before.pixels);
    other.canvas().setFontColor(before.colour);
    other.canvas().setBrushStyle(BrushStyle::Clear);
    // The text contains 1 and 4, the digits announced, so the same glyphs are drawn here in
    // another size, colour or scale.
    other.canvas().textOut(5, 5, "Richtige: 55 Quadrat.zrn 1234567890");
    EXPECT_EQ(announce(core::clBlack), black);
    EXPECT_EQ(announce(core::clRed), red);
  }
}

TEST(Canvas, TextOnASolidBrushGetsTheBrushColourAsBackground) {
  platform::Bitmap panel;
  makeLightPanel(panel);
  // No brush style is set here: the test relies on a new canvas starting with a solid one.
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
  // From 20 up to but not including 57 is 37 pixels each way: the outline lies on 20 and 56, the
  // brush colour on 21 to 55.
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
  // The operation joins the source pixel with the one already in b, and each copy covers one
  // pixel, so neither disturbs the other's result. And gives F0 & FF = F0, 0F & 00 = 00, AA & 0F =
  // 0A; Xor with FF turns every bit over, 12 to ED, 34 to CB, 56 to A9.
  b.canvas().copyRect(0, 0, 1, 1, a.canvas(), 0, 0, platform::RasterOp::And);
  b.canvas().copyRect(1, 0, 1, 1, a.canvas(), 1, 0, platform::RasterOp::Xor);
  EXPECT_EQ(b.canvas().pixel(0, 0), rgb(0xF0, 0x00, 0x0A));
  EXPECT_EQ(b.canvas().pixel(1, 0), rgb(0xED, 0xCB, 0xA9));
}

}  // namespace
