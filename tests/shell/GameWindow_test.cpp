// SPDX-License-Identifier: GPL-3.0-or-later
// The game on its window: the first frame the window reaches the screen with,
// a restored window, and pictures read ahead against pictures read when asked.

#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QExposeEvent>
#include <QShowEvent>
#include <QWindow>

#include "core/Field.h"
#include "tests/support/TestGame.h"

namespace shell {
namespace {

TEST(GameWindow, TheGamesFirstFrameIsTheWholeStartScreen) {
  testing_support::TestGame game;
  ASSERT_TRUE(game.start());
  game.form().window().show();
  // Nothing processed yet: this is the picture the window reaches the screen with.
  const QImage firstFrame = game.form().window().surface();
  EXPECT_EQ(firstFrame, game.form().screen().pictures().ScreenBmp.image());
  // ...and it is the start screen, not the bare background: the toolbar and the prompt are on it.
  const QImage background = game.form().screen().pictures().BackgroundBmp.image();
  for (const QRect drawn : {QRect(0, 520, 800, 80), QRect(60, 200, 220, 45)})
    EXPECT_NE(firstFrame.copy(drawn).convertToFormat(QImage::Format_RGB32),
              background.copy(drawn).convertToFormat(QImage::Format_RGB32))
        << "nothing drawn at " << drawn.x() << "," << drawn.y();
}

// Restored after being minimised, the window gets the window system's own show
// event: the screen comes back as it was, the teacher's drawing included.
TEST(GameWindow, RestoredAfterBeingMinimisedTheDesignerStillShowsTheDrawing) {
  testing_support::TestGame game;
  ASSERT_TRUE(game.startAndShow());
  shell::TForm1& form = game.form();
  form.sh_designMouseUp();
  const core::Field drawn = core::fieldOfNumber(45);
  form.DesignToggle(drawn);
  const int x = core::squareLeft(drawn.column) + 18;
  const int y = core::squareTop(drawn.row) + 18;
  ASSERT_EQ(form.screen().Canvas().pixel(x, y), form.game().PaintColor);

  // Delivered as the window system's own (sending it would mark it the program's).
  QShowEvent restored;
  QSpontaneKeyEvent::setSpontaneous(&restored);
  static_cast<QObject&>(form.window()).event(&restored);
  QCoreApplication::processEvents();
  QExposeEvent uncovered(QRegion(0, 0, 800, 600));
  QCoreApplication::sendEvent(form.window().windowHandle(), &uncovered);
  QCoreApplication::processEvents();

  EXPECT_EQ(form.screen().Canvas().pixel(x, y), form.game().PaintColor);
  EXPECT_EQ(form.screen().pictures().ScreenBmp.canvas().pixel(x, y), form.game().PaintColor);
  EXPECT_EQ(form.window().surface().pixel(x, y), form.screen().Canvas().image().pixel(x, y));
}

TEST(GameWindow, TheGameStartsWithThePicturesItWouldReadWhenAskedFor) {
  testing_support::TestGame readWhenAsked;
  testing_support::TestGame readAhead(testing_support::TestGame::Options{.readPicturesAhead = true});
  ASSERT_TRUE(readWhenAsked.start());
  ASSERT_TRUE(readAhead.start());
  shell::TForm1& expected = readWhenAsked.form();
  shell::TForm1& form = readAhead.form();
  EXPECT_EQ(form.screen().pictures().ScreenBmp.image(), expected.screen().pictures().ScreenBmp.image());
  EXPECT_EQ(form.screen().pictures().BackgroundBmp.image(), expected.screen().pictures().BackgroundBmp.image());
  EXPECT_EQ(form.screen().pictures().MsgScreenBmp.image(), expected.screen().pictures().MsgScreenBmp.image());
  EXPECT_EQ(form.screen().pictures().IconSoundOnBmp.image(), expected.screen().pictures().IconSoundOnBmp.image());
  EXPECT_EQ(form.screen().pictures().IconEOpenBmp.image(),
            expected.screen().pictures().IconEOpenBmp.image());  // a picture named twice
  EXPECT_TRUE(readAhead.dialogs.shown.empty());
}

}  // namespace
}  // namespace shell
