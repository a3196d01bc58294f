// SPDX-License-Identifier: GPL-3.0-or-later
// The filled view's choice, kept in a file of its own, and what a change of the
// drawing scale at run time does to the screen: drawn again from the game's
// state, nothing of a round or a drawing lost.

#include "shell/FilledView.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "core/Field.h"
#include "platform/SolidColourWindow.h"
#include "tests/support/NonRegularFiles.h"
#include "tests/support/TestGame.h"

namespace {

// Checks the filled view from its stored choice up to the redrawn screen. The first tests call
// plain functions: the choice goes to a file and back, the argument list is searched for the
// switch, and the window's size is held against a screen's. Then the view key is played on a shown
// window, where view and file have to change together. The last test plays a fresh game into each
// scene, raises the drawing scale and lowers it again, and compares picture, labels and state with
// those taken beforehand.
TEST(FilledChoice, IsWrittenAtOnceAndReadBackAndAnythingElseCountsAsNotFilled) {
  QTemporaryDir dir;
  const QString file = dir.path() + "/noch/nicht/da/Ansicht.ini";
  EXPECT_FALSE(shell::readFilledChoice(file)) << "no file yet";
  ASSERT_TRUE(shell::writeFilledChoice(file, true));
  EXPECT_TRUE(shell::readFilledChoice(file));
  ASSERT_TRUE(shell::writeFilledChoice(file, false));
  EXPECT_FALSE(shell::readFilledChoice(file));

  // Of these contents just 1 and true switch the view on, with or without a section line, spaces
  // around the sign or a carriage return at the end. Vollbild=2 shows that another nonzero number
  // does not count, and the last row is an empty file.
  struct Case {
    const char* content;
    bool filled;
  } const cases[] = {
      {"[Ansicht]\nVollbild=1\n", true},
      {"Vollbild = true\r\n", true},
      {"Vollbild=0", false},
      {"Vollbild=", false},
      {"Vollbild=2", false},
      {"\xff\xfe garbage", false},
      {"", false},
  };
  for (const Case& c : cases) {
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
    written.write(c.content);
    written.close();
    EXPECT_EQ(shell::readFilledChoice(file), c.filled) << c.content;
  }
}

// Read before any window shows: a pipe of that name must not hold the start.
TEST(FilledChoice, APipeOfThatNameCountsAsNotFilledAtOnce) {
  QTemporaryDir dir;
  const QString file = dir.path() + "/Ansicht.ini";
  testing_support::makeSpecialFile(testing_support::SpecialFile::Pipe, file);
  // Opening a pipe to read can block until a writer opens it. The breaker has to stand before the
  // read, because a blocked read would never reach a later line. steppedIn then tells a read that
  // returned by itself from one that had to be freed.
  testing_support::PipeWaitBreaker breaker(file);
  EXPECT_FALSE(shell::readFilledChoice(file));
  EXPECT_FALSE(breaker.steppedIn()) << "the read waited on the pipe";
}

TEST(FilledChoice, AFolderThatCannotBeMadeIsReportedAndNothingIsWritten) {
  QTemporaryDir dir;
  QFile blocker(dir.path() + "/kolvex");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder would go
  blocker.close();
  EXPECT_FALSE(shell::writeFilledChoice(dir.path() + "/kolvex/Ansicht.ini", true));
}

TEST(FilledChoice, OnlyTheArgumentAsksForIt) {
  // The switch has to match as a whole, so a value behind it or missing dashes do not count. The
  // search begins after the first entry.
  EXPECT_TRUE(shell::asksForFilledView({"kolvex", "--vollbild"}));
  EXPECT_FALSE(shell::asksForFilledView({"kolvex"}));
  EXPECT_FALSE(shell::asksForFilledView({"--vollbild"})) << "the program's own name is no argument";
  EXPECT_FALSE(shell::asksForFilledView({"kolvex", "--vollbild=nein", "vollbild"}));
}

TEST(OwnSize, FitsOnlyWhereTheScreensAvailableAreaHoldsItWithItsFrame) {
  // Available areas in logical pixels: the screen's pixels divided by the
  // desktop's scale, less its panels.
  struct Case {
    const char* what;
    QSize available;
    QMargins frame;
    bool fits;
  } const cases[] = {
      {"1920 x 1080 at 200 %", QSize(960, 540), QMargins(), false},
      {"1366 x 768 at 125 % with a panel of 32", QSize(1093, 582), QMargins(), false},
      {"1366 x 768 at 125 % without a panel", QSize(1093, 614), QMargins(), true},
      {"1920 x 1080 at 150 % with a panel", QSize(1280, 688), QMargins(), true},
      {"1024 x 768 at 100 %", QSize(1024, 768), QMargins(), true},
      {"800 x 600, exactly the window", QSize(800, 600), QMargins(), true},
      {"one line short", QSize(1024, 599), QMargins(), false},
      {"a screen on its side, 768 wide", QSize(768, 1024), QMargins(), false},
      {"1024 x 640 with a title bar of 30 and borders", QSize(1024, 640), QMargins(4, 30, 4, 4), true},
      {"1024 x 600 with a title bar of 30", QSize(1024, 600), QMargins(0, 30, 0, 0), false},
      {"816 x 700 with borders of 10", QSize(816, 700), QMargins(10, 10, 10, 10), false},
  };
  // The frame is added on all sides: borders of 4 and a title bar of 30 make 808 x 634, which fits
  // into 1024 x 640, while borders of 10 make 820 x 620, too wide for 816. An exact fit is enough.
  // At 125 %, 768 lines become about 614, and a panel of 32 leaves 582 of the 600 needed.
  for (const Case& c : cases) EXPECT_EQ(shell::ownSizeFits(QSize(800, 600), c.frame, c.available), c.fits) << c.what;
}

TEST(FilledView, F11SwitchesTheViewAndKeepsTheChoiceButNotDuringAPause) {
  testing_support::TestGame game;
  ASSERT_TRUE(game.startAndShow());
  platform::SolidColourWindow backdrop(QColor(64, 0, 64));
  const QString file = game.root() + "config/kolvex/Ansicht.ini";
  shell::FilledView view(game.form(), backdrop, file);
  view.show(false);
  ASSERT_TRUE(game.form().window().onViewKey);

  game.form().window().onViewKey();
  EXPECT_TRUE(game.form().window().isFilled());
  EXPECT_TRUE(shell::readFilledChoice(file));
  EXPECT_EQ(backdrop.geometry(), game.form().window().screen()->geometry());
  EXPECT_TRUE(backdrop.windowStates() & Qt::WindowFullScreen) << "the backdrop covers the desktop's panels";

  // A key during a pause is dropped, as every key and click is.
  bool viewDuringPause = false;
  // A timer of 0 fires once events are processed, which happens inside Pause, so the key arrives
  // in the middle of it. viewDuringPause starts as false; true therefore proves both that the
  // lambda ran and that the view stayed filled.
  QTimer::singleShot(0, [&] {
    game.form().window().onViewKey();
    viewDuringPause = game.form().window().isFilled();
  });
  game.form().Pause(20);
  EXPECT_TRUE(viewDuringPause);

  // The view is still filled here. Had the key been kept and played at the end of the pause, this
  // one would fill the view again and the checks below would fail.
  game.form().window().onViewKey();
  EXPECT_FALSE(game.form().window().isFilled());
  EXPECT_FALSE(shell::readFilledChoice(file));
  EXPECT_FALSE(backdrop.windowStates() & Qt::WindowFullScreen);
}

// The whole window's picture, scaled down to window pixels by taking each
// block's top-left pixel.
QImage inWindowPixels(const QImage& surface, int scale) {
  // At scale 2 a surface of 1600 x 1200 gives 800 x 600, and pixel (3, 5) comes from (6, 10).
  // Nothing is averaged, so the colours stay comparable one by one.
  QImage small(surface.width() / scale, surface.height() / scale, QImage::Format_RGB32);
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x) small.setPixel(x, y, surface.pixel(x * scale, y * scale));
  return small;
}

// The 20 pixels lead from the cell's corner to its middle: 12 is column 1, row 1, so with cells of
// 40 the release is at (60, 60) on the board.
void releaseOn(shell::TForm1& form, int number) {
  const core::Field field = core::fieldOfNumber(number);
  form.Shape1MouseUp(field.column * core::kCellSize + 20, field.row * core::kCellSize + 20);
}

// The counter labels lie over the window's picture: shown or not, and what they say.
using CounterLabels = std::vector<std::pair<bool, std::string>>;
// The text is taken from hidden labels too, so a redraw that changes a counter nobody sees still
// shows up as a difference.
CounterLabels countersOf(shell::TForm1& form) {
  CounterLabels labels;
  for (platform::CounterLabel* label :
       {form.screen().controls().counter(screen::lb_Richtige), form.screen().controls().counter(screen::lb_Fehler),
        form.screen().controls().counter(screen::lb_zeit)})
    labels.emplace_back(label->isVisibleTo(&form.window()), label->text().toStdString());
  return labels;
}

TEST(ScaleChange, ThereAndBackGivesTheSameScreenAndInBetweenTheSameInWindowPixels) {
  struct Scene {
    const char* what;
    std::function<void(testing_support::TestGame&)> play;
  };
  const std::array<const char*, 10> square = {"..........", ".###......", ".###......", ".###......", "..........",
                                              "..........", "..........", "..........", "..........", ".........."};
  const std::array<const char*, 10> empty = {"..........", "..........", "..........", "..........", "..........",
                                             "..........", "..........", "..........", "..........", ".........."};
  const Scene scenes[] = {
      {"the start screen", [](testing_support::TestGame&) {}},
      {"a round with painted fields",
       [&square](testing_support::TestGame& g) {
         g.dialogs.openAnswers.push_back(g.writePattern("Quadrat.zrn", square, core::clRed));
         g.form().sh_OpenMouseUp();
         for (int number : {12, 13, 14, 22}) releaseOn(g.form(), number);
       }},
      {"a round with a message and the counting help",
       [&square](testing_support::TestGame& g) {
         g.dialogs.openAnswers.push_back(g.writePattern("Quadrat.zrn", square, core::clRed));
         g.form().sh_OpenMouseUp();
         g.form().sh_SchwerMouseUp();
         // Field 99 is outside the square, so it is wrong whichever number is asked. The third
         // miss in a row brings the message and the fourth the counting help.
         for (int wrong = 0; wrong < 4; ++wrong) releaseOn(g.form(), 99);
       }},
      {"an ended round",
       [&square](testing_support::TestGame& g) {
         g.dialogs.openAnswers.push_back(g.writePattern("Quadrat.zrn", square, core::clRed));
         g.form().sh_OpenMouseUp();
         while (g.form().game().GameState == core::gsPlay) releaseOn(g.form(), g.form().game().Target);
       }},
      {"the designer with a drawing",
       [](testing_support::TestGame& g) {
         g.form().sh_designMouseUp();
         for (int number : {1, 2, 45, 100}) releaseOn(g.form(), number);
       }},
      {"a round stopped with Abbrechen",
       [&square](testing_support::TestGame& g) {
         g.dialogs.openAnswers.push_back(g.writePattern("Quadrat.zrn", square, core::clRed));
         g.form().sh_OpenMouseUp();
         g.form().sh_SchwerMouseUp();
         for (int number : {12, 13, 55}) releaseOn(g.form(), number);
         g.form().sh_DeleteMouseUp();
       }},
      {"a stopped round the designer's Abbruch went back to",
       [&square](testing_support::TestGame& g) {
         g.dialogs.openAnswers.push_back(g.writePattern("Quadrat.zrn", square, core::clRed));
         g.form().sh_OpenMouseUp();
         releaseOn(g.form(), 12);
         g.form().sh_DeleteMouseUp();
         g.form().sh_designMouseUp();
         g.form().sh_EEscMouseUp();
       }},
      {"a first pattern without fields",
       [&empty](testing_support::TestGame& g) {
         g.form().sh_SchwerMouseUp();
         g.dialogs.openAnswers.push_back(g.writePattern("Leer.zrn", empty, core::clRed));
         g.form().sh_OpenMouseUp();
       }},
      {"a round without a number of its own after a played one",
       [&square, &empty](testing_support::TestGame& g) {
         g.dialogs.openAnswers.push_back(g.writePattern("Quadrat.zrn", square, core::clRed));
         g.form().sh_OpenMouseUp();
         releaseOn(g.form(), 12);
         // Field 12 was painted in the round before, so this scene would show remains of that
         // round coming back with the redraw; a game that opens the empty pattern first could not.
         g.dialogs.openAnswers.push_back(g.writePattern("Leer.zrn", empty, core::clBlue));
         g.form().sh_OpenMouseUp();
       }},
  };
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.what);
    testing_support::TestGame fresh;
    ASSERT_TRUE(fresh.startAndShow());
    scene.play(fresh);
    platform::FormWindow& win = fresh.form().window();
    const QImage before = win.surface().convertToFormat(QImage::Format_RGB32);
    // A copy, not a reference: otherwise the checks after the change of scale would compare the
    // state with itself.
    const core::GameVariables state = fresh.form().game();
    const CounterLabels labelsBefore = countersOf(fresh.form());

    // A factor of 1.8 draws at the whole scale 2, so the sample below takes every second pixel in
    // both directions.
    win.setViewFactor(1.8);
    ASSERT_EQ(win.drawingScale(), 2);
    EXPECT_EQ(fresh.form().screen().pictures().BackgroundBmp.scale(), 2);
    // Sharper, but the same picture where each window pixel begins.
    const QImage large = win.surface().convertToFormat(QImage::Format_RGB32);
    const QImage sampled = inWindowPixels(large, 2);
    int differing = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) differing += sampled.pixel(x, y) != before.pixel(x, y);
    // Antialiased text and the blended edges of icons differ a little.
    EXPECT_LT(differing, 800 * 600 / 50);
    EXPECT_EQ(fresh.form().game().Painted, state.Painted);
    EXPECT_EQ(fresh.form().game().Pattern, state.Pattern);

    EXPECT_EQ(countersOf(fresh.form()), labelsBefore);

    // Back at 1.0 there is no tolerance: every pixel has to match, which a picture merely shrunk
    // from the large one could miss at the edges of text and icons.
    win.setViewFactor(1.0);
    EXPECT_EQ(win.surface().convertToFormat(QImage::Format_RGB32), before);
    EXPECT_EQ(countersOf(fresh.form()), labelsBefore);
  }
}

}  // namespace
