// When the window's handlers run: what the first frame on screen shows depends on it.

#include "platform/FormWindow.h"

#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QExposeEvent>
#include <QShowEvent>
#include <QWindow>

#include "tests/support/TestGame.h"

namespace platform {
namespace {

// What the game drew after the window was shown (a painted square) is still
// there when the window system uncovers the window: the show handlers, which
// draw the start screen, do not run again and wipe it.
TEST(FormWindow, AnUncoveredWindowStillShowsWhatWasDrawnOnIt) {
  FormWindow window(200, 100);
  window.onShow = [&] {
    window.canvas().setBrushColor(core::clWhite);
    window.canvas().rectangle(0, 0, 200, 100);
  };
  window.onPaint = [&] {
    window.canvas().setBrushColor(core::clBlue);
    window.canvas().rectangle(150, 10, 190, 50);
  };
  window.show();
  QCoreApplication::processEvents();
  ASSERT_TRUE(window.windowHandle()->isExposed());
  window.canvas().setBrushColor(core::clRed);
  window.canvas().rectangle(10, 10, 50, 50);

  QExposeEvent uncovered(QRegion(0, 0, 200, 100));
  QCoreApplication::sendEvent(window.windowHandle(), &uncovered);
  QCoreApplication::processEvents();

  const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown.pixel(30, 30), qRgb(255, 0, 0));
  EXPECT_EQ(shown.pixel(170, 30), qRgb(0, 0, 255));
  EXPECT_EQ(shown.pixel(100, 80), qRgb(255, 255, 255));
}

TEST(FormWindow, TheGamesFirstFrameIsTheWholeStartScreen) {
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
TEST(FormWindow, RestoredAfterBeingMinimisedTheDesignerStillShowsTheDrawing) {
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

}  // namespace
}  // namespace platform
