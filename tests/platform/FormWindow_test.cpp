// SPDX-License-Identifier: GPL-3.0-or-later
// When the window's handlers run: what the first frame on screen shows depends on it.

#include "platform/FormWindow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QExposeEvent>
#include <QWindow>

#include "core/Color.h"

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

}  // namespace
}  // namespace platform
