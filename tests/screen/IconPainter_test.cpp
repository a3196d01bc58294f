#include <gtest/gtest.h>

#include "tests/support/TestGame.h"

using namespace core;
using core::rgb;
using core::TColor;

namespace {

// A background that differs at every pixel, so "the pristine background shows"
// can only hold when exactly the right pixel was copied.
TColor backgroundAt(int x, int y) { return rgb(std::uint8_t(x), std::uint8_t(y), std::uint8_t(x + y)); }

class IconPainter : public testing::Test {
 protected:
  void SetUp() override {
    shell::TForm1& form = game.form();
    form.screen().BackgroundBmp.setSize(800, 600);
    form.screen().ScreenBmp.setSize(800, 600);
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        form.screen().BackgroundBmp.canvas().image().setPixel(x, y, platform::toQColor(backgroundAt(x, y)).rgb());
      }
    form.screen().ScreenBmp.canvas().copyRect(0, 0, 800, 600, form.screen().BackgroundBmp.canvas(), 0, 0);
    form.screen().Canvas().copyRect(0, 0, 800, 600, form.screen().BackgroundBmp.canvas(), 0, 0);
    pristine = form.screen().BackgroundBmp.image().copy();
  }

  // An icon picture of w x h in one colour, with a pure black and an almost
  // black pixel at the given places.
  static void paintIcon(platform::Bitmap& icon, int w, int h, TColor fill) {
    icon.setSize(w, h);
    icon.canvas().image().fill(platform::toQColor(fill));
    icon.canvas().image().setPixel(0, 0, qRgb(0, 0, 0));
    icon.canvas().image().setPixel(1, 0, qRgb(1, 0, 0));
  }

  testing_support::TestGame game;
  QImage pristine;
};

TEST_F(IconPainter, PureBlackShowsThePristineBackgroundAndAlmostBlackIsDrawn) {
  shell::TForm1& form = game.form();
  paintIcon(form.screen().IconOpenBmp, 46, 50, rgb(250, 200, 10));
  // Text already on the screen buffer where the icon's transparent pixel lies.
  form.screen().ScreenBmp.canvas().image().setPixel(280, 520, qRgb(9, 9, 9));

  form.screen().DrawIcon(false, true, true, screen::ikOpen);

  for (platform::Canvas* surface : {&form.screen().ScreenBmp.canvas(), &form.screen().Canvas()}) {
    EXPECT_EQ(surface->pixel(280, 520), backgroundAt(280, 520));
    EXPECT_EQ(surface->pixel(281, 520), rgb(1, 0, 0));
    EXPECT_EQ(surface->pixel(300, 540), rgb(250, 200, 10));
    EXPECT_EQ(surface->pixel(280 + 45, 520 + 49), rgb(250, 200, 10));
    // Outside the kind's 46 x 50 rectangle nothing changed.
    EXPECT_EQ(surface->pixel(280 + 46, 530), backgroundAt(280 + 46, 530));
    EXPECT_EQ(surface->pixel(280 - 1, 530), backgroundAt(280 - 1, 530));
    EXPECT_EQ(surface->pixel(300, 520 + 50), backgroundAt(300, 520 + 50));
  }
  EXPECT_EQ(form.screen().BackgroundBmp.image(), pristine);
}

TEST_F(IconPainter, AnIconOverTextErasesTheTextAroundItsOpaquePixels) {
  shell::TForm1& form = game.form();
  form.screen().MsgScreenBmp.setSize(280, 170);
  form.screen().MsgScreenBmp.canvas().image().fill(Qt::black);
  form.screen().MsgScreenBmp.canvas().setBrushColor(rgb(255, 255, 200));
  form.screen().MsgScreenBmp.canvas().rectangle(40, 40, 240, 130);
  form.screen().ScreenBmp.canvas().setBrushStyle(platform::BrushStyle::Solid);
  form.screen().ScreenBmp.canvas().setBrushColor(rgb(10, 20, 30));
  form.screen().ScreenBmp.canvas().rectangle(20, 135, 300, 305);

  form.screen().DrawIcon(false, true, true, screen::ikMessageBox);

  EXPECT_EQ(form.screen().ScreenBmp.canvas().pixel(25, 140), backgroundAt(25, 140));
  EXPECT_EQ(form.screen().ScreenBmp.canvas().pixel(150, 200), rgb(255, 255, 200));
  EXPECT_EQ(form.screen().Canvas().pixel(25, 140), backgroundAt(25, 140));
  EXPECT_EQ(form.screen().BackgroundBmp.image(), pristine);
}

TEST_F(IconPainter, TheDeleteIconIsTheNewSheetWhileARoundHasEnded) {
  shell::TForm1& form = game.form();
  paintIcon(form.screen().IconDeleteBmp, 60, 60, rgb(200, 0, 0));
  paintIcon(form.screen().IconNewBmp, 60, 60, rgb(0, 200, 0));

  form.game().GameState = gsPlay;
  form.screen().DrawIcon(false, true, true, screen::ikDelete);
  EXPECT_EQ(form.screen().ScreenBmp.canvas().pixel(355 + 52, 530), rgb(200, 0, 0));
  EXPECT_EQ(form.screen().ScreenBmp.canvas().pixel(355 + 53, 530), backgroundAt(355 + 53, 530));

  form.game().GameState = gsEnded;
  form.screen().DrawIcon(false, true, true, screen::ikDelete);
  EXPECT_EQ(form.screen().ScreenBmp.canvas().pixel(355 + 47, 530), rgb(0, 200, 0));
  // The new sheet is 48 wide: the old icon's last columns stay as they were.
  EXPECT_EQ(form.screen().ScreenBmp.canvas().pixel(355 + 52, 530), rgb(200, 0, 0));
}

TEST_F(IconPainter, TheSmallerSoundOffIconLeavesTheStripsOfTheLargerOne) {
  shell::TForm1& form = game.form();
  paintIcon(form.screen().IconSoundOnBmp, 43, 43, rgb(0, 0, 250));
  paintIcon(form.screen().IconSoundOffBmp, 40, 40, rgb(250, 0, 250));
  form.screen().DrawIcon(false, true, true, screen::ikSoundOn);
  form.screen().DrawIcon(false, true, true, screen::ikSoundOff);
  EXPECT_EQ(form.screen().Canvas().pixel(40 + 39, 520 + 39), rgb(250, 0, 250));
  EXPECT_EQ(form.screen().Canvas().pixel(40 + 41, 520 + 10), rgb(0, 0, 250));
  EXPECT_EQ(form.screen().Canvas().pixel(40 + 10, 520 + 42), rgb(0, 0, 250));
}

TEST_F(IconPainter, AnIconFileLargerThanItsPlaceIsCutToItsTopLeft) {
  shell::TForm1& form = game.form();
  form.screen().IconEndBmp.setSize(200, 200);
  form.screen().IconEndBmp.canvas().image().fill(qRgb(10, 200, 10));
  form.screen().DrawIcon(false, true, true, screen::ikEnde);
  EXPECT_EQ(form.screen().ScreenBmp.canvas().pixel(722 + 53, 520 + 49), rgb(10, 200, 10));
  EXPECT_EQ(form.screen().ScreenBmp.canvas().pixel(722 + 54, 520 + 10), backgroundAt(722 + 54, 530));
  EXPECT_EQ(form.screen().ScreenBmp.canvas().pixel(722 + 10, 520 + 50), backgroundAt(732, 570));
}

}  // namespace
