// SPDX-License-Identifier: GPL-3.0-or-later
// A window of one colour: the backdrop behind the game.

#include "platform/SolidColourWindow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace platform {
namespace {

// Holds the backdrop window to the pixels the screen shows and to the signal it sends on closing.
// The painting test grabs the window with onScreen and counts strays with pixelsOtherThan, first
// at the starting size and again after growing. Each grab has its size asserted before the count,
// because an empty picture has no pixels and would count zero strays.
QImage onScreen(SolidColourWindow& window) {
  return QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage();
}

// How many pixels of `picture` are not `colour`.
int pixelsOtherThan(const QImage& picture, QColor colour) {
  int others = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) others += picture.pixelColor(x, y).rgb() != colour.rgb();
  return others;
}

TEST(SolidColourWindow, ShowsItsColourOverItsWholeAreaAlsoWhenGrown) {
  const QColor purple(64, 0, 64);
  SolidColourWindow window(purple);
  window.setGeometry(0, 0, 320, 200);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  QImage picture = onScreen(window);
  ASSERT_EQ(picture.size(), QSize(320, 200));
  EXPECT_EQ(pixelsOtherThan(picture, purple), 0);

  // Grown, the new part is painted too.
  window.resize(400, 260);
  // Lets the resize and the repaint it causes be handled before the next grab.
  QCoreApplication::processEvents();
  picture = onScreen(window);
  ASSERT_EQ(picture.size(), QSize(400, 260));
  EXPECT_EQ(pixelsOtherThan(picture, purple), 0);
}

TEST(SolidColourWindow, TellsWhenTheWindowSystemClosedIt) {
  SolidColourWindow window(Qt::black);
  window.setGeometry(0, 0, 100, 100);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Attached only once the window is exposed, so the count covers just the close() below.
  QSignalSpy closed(&window, &SolidColourWindow::closed);

  window.close();
  EXPECT_EQ(closed.count(), 1);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace platform
