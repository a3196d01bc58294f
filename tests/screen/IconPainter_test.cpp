// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPainter>
#include <map>
#include <utility>

#include "tests/support/TestGame.h"

using namespace core;
using core::rgb;
using core::TColor;

namespace {

// A background that differs at every pixel, so "the pristine background shows"
// can only hold when exactly the right pixel was copied.
TColor backgroundAt(int x, int y) { return rgb(std::uint8_t(x), std::uint8_t(y), std::uint8_t(x + y)); }

// The pictures a case paints, handed to the screen as if read from files; a
// picture no case paints is a single pure black pixel, which shows the background.
class PaintedPictures final : public platform::PictureFiles {
 public:
  QImage read(const QString& path) override {
    const auto painted = byFile.find(QFileInfo(path).fileName());
    if (painted != byFile.end()) return painted->second;
    QImage unpainted(1, 1, QImage::Format_RGB32);
    unpainted.fill(Qt::black);
    return unpainted;
  }

  std::map<QString, QImage> byFile;
};

class IconPainter : public testing::Test {
 protected:
  void SetUp() override {
    QImage background(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) background.setPixel(x, y, platform::toQColor(backgroundAt(x, y)).rgb());
    pictures.byFile[QStringLiteral("background.bmp")] = background;
  }

  // The screen takes the pictures painted so far, as at start-up; buffer and
  // window show the background.
  void load() {
    shell::TForm1& form = game.form();
    form.screen().LoadPictures(QStringLiteral("painted/"), pictures);
    form.screen().WipeWindow();
    pristine = form.screen().pictures().BackgroundBmp.image().copy();
  }

  // An icon picture of w x h in one colour, with a pure black and an almost
  // black pixel at the given places.
  void paintIcon(const char* file, int w, int h, TColor fill) {
    QImage icon(w, h, QImage::Format_RGB32);
    icon.fill(platform::toQColor(fill));
    icon.setPixel(0, 0, qRgb(0, 0, 0));
    icon.setPixel(1, 0, qRgb(1, 0, 0));
    pictures.byFile[QString::fromUtf8(file)] = icon;
  }

  testing_support::TestGame game;
  PaintedPictures pictures;
  QImage pristine;
};

TEST_F(IconPainter, PureBlackShowsThePristineBackgroundAndAlmostBlackIsDrawn) {
  shell::TForm1& form = game.form();
  paintIcon("ic_open.bmp", 46, 50, rgb(250, 200, 10));
  load();
  // Text already on the screen where the icon's transparent pixel lies.
  form.screen().DrawOnBufferAndWindow(
      [](platform::Canvas& surface) { surface.image().setPixel(280, 520, qRgb(9, 9, 9)); });

  form.screen().DrawIcon(false, true, true, screen::ikOpen);

  for (const platform::Canvas* surface :
       {&form.screen().pictures().ScreenBmp.canvas(), &std::as_const(form.screen().Canvas())}) {
    EXPECT_EQ(surface->pixel(280, 520), backgroundAt(280, 520));
    EXPECT_EQ(surface->pixel(281, 520), rgb(1, 0, 0));
    EXPECT_EQ(surface->pixel(300, 540), rgb(250, 200, 10));
    EXPECT_EQ(surface->pixel(280 + 45, 520 + 49), rgb(250, 200, 10));
    // Outside the kind's 46 x 50 rectangle nothing changed.
    EXPECT_EQ(surface->pixel(280 + 46, 530), backgroundAt(280 + 46, 530));
    EXPECT_EQ(surface->pixel(280 - 1, 530), backgroundAt(280 - 1, 530));
    EXPECT_EQ(surface->pixel(300, 520 + 50), backgroundAt(300, 520 + 50));
  }
  EXPECT_EQ(form.screen().pictures().BackgroundBmp.image(), pristine);
}

TEST_F(IconPainter, AnIconOverTextErasesTheTextAroundItsOpaquePixels) {
  shell::TForm1& form = game.form();
  QImage messageBox(280, 170, QImage::Format_RGB32);
  messageBox.fill(Qt::black);
  QPainter(&messageBox).fillRect(QRect(40, 40, 200, 90), QColor(255, 255, 200));
  pictures.byFile[QStringLiteral("msgscrn.bmp")] = messageBox;
  load();
  form.screen().DrawOnBufferAndWindow([](platform::Canvas& surface) {
    surface.setBrushStyle(platform::BrushStyle::Solid);
    surface.setBrushColor(rgb(10, 20, 30));
    surface.rectangle(20, 135, 300, 305);
  });

  form.screen().DrawIcon(false, true, true, screen::ikMessageBox);

  EXPECT_EQ(form.screen().pictures().ScreenBmp.canvas().pixel(25, 140), backgroundAt(25, 140));
  EXPECT_EQ(form.screen().pictures().ScreenBmp.canvas().pixel(150, 200), rgb(255, 255, 200));
  EXPECT_EQ(form.screen().Canvas().pixel(25, 140), backgroundAt(25, 140));
  EXPECT_EQ(form.screen().pictures().BackgroundBmp.image(), pristine);
}

TEST_F(IconPainter, TheDeleteIconIsTheNewSheetWhileARoundHasEnded) {
  shell::TForm1& form = game.form();
  paintIcon("ic_delete.bmp", 60, 60, rgb(200, 0, 0));
  paintIcon("ic_new.bmp", 60, 60, rgb(0, 200, 0));
  load();

  form.game().GameState = gsPlay;
  form.screen().DrawIcon(false, true, true, screen::ikDelete);
  EXPECT_EQ(form.screen().pictures().ScreenBmp.canvas().pixel(355 + 52, 530), rgb(200, 0, 0));
  EXPECT_EQ(form.screen().pictures().ScreenBmp.canvas().pixel(355 + 53, 530), backgroundAt(355 + 53, 530));

  form.game().GameState = gsEnded;
  form.screen().DrawIcon(false, true, true, screen::ikDelete);
  EXPECT_EQ(form.screen().pictures().ScreenBmp.canvas().pixel(355 + 47, 530), rgb(0, 200, 0));
  // The new sheet is 48 wide: the old icon's last columns stay as they were.
  EXPECT_EQ(form.screen().pictures().ScreenBmp.canvas().pixel(355 + 52, 530), rgb(200, 0, 0));
}

TEST_F(IconPainter, TheSmallerSoundOffIconLeavesTheStripsOfTheLargerOne) {
  shell::TForm1& form = game.form();
  paintIcon("ic_SoundOn.bmp", 43, 43, rgb(0, 0, 250));
  paintIcon("ic_SoundOff.bmp", 40, 40, rgb(250, 0, 250));
  load();
  form.screen().DrawIcon(false, true, true, screen::ikSoundOn);
  form.screen().DrawIcon(false, true, true, screen::ikSoundOff);
  EXPECT_EQ(form.screen().Canvas().pixel(40 + 39, 520 + 39), rgb(250, 0, 250));
  EXPECT_EQ(form.screen().Canvas().pixel(40 + 41, 520 + 10), rgb(0, 0, 250));
  EXPECT_EQ(form.screen().Canvas().pixel(40 + 10, 520 + 42), rgb(0, 0, 250));
}

TEST_F(IconPainter, AnIconFileLargerThanItsPlaceIsCutToItsTopLeft) {
  shell::TForm1& form = game.form();
  QImage end(200, 200, QImage::Format_RGB32);
  end.fill(qRgb(10, 200, 10));
  pictures.byFile[QStringLiteral("ic_end.bmp")] = end;
  load();
  form.screen().DrawIcon(false, true, true, screen::ikEnde);
  EXPECT_EQ(form.screen().pictures().ScreenBmp.canvas().pixel(722 + 53, 520 + 49), rgb(10, 200, 10));
  EXPECT_EQ(form.screen().pictures().ScreenBmp.canvas().pixel(722 + 54, 520 + 10), backgroundAt(722 + 54, 530));
  EXPECT_EQ(form.screen().pictures().ScreenBmp.canvas().pixel(722 + 10, 520 + 50), backgroundAt(732, 570));
}

}  // namespace
