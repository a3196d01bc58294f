// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A started game whose window shows exactly what the screen buffer holds, as
// after the first repaint, plus pixel probes over rectangles of both surfaces.

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include "tests/support/TestGame.h"

namespace screen_testing {

class ScreenFixture : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.start());
    form().screen().Canvas().copyRect(0, 0, 800, 600, form().screen().pictures().ScreenBmp.canvas(), 0, 0);
  }

  shell::TForm1& form() { return game.form(); }
  const QImage& buffer() { return form().screen().pictures().ScreenBmp.image(); }
  const QImage& window() { return form().screen().Canvas().image(); }
  const QImage& background() { return form().screen().pictures().BackgroundBmp.image(); }

  testing_support::TestGame game;
};

inline bool sameArea(const QImage& a, const QImage& b, const QRect& area) { return a.copy(area) == b.copy(area); }

inline int countColour(const QImage& image, const QRect& area, core::TColor colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (platform::fromQRgb(image.pixel(x, y)) == colour) ++count;
  return count;
}

// The smallest rectangle holding every pixel of `area` that differs from `reference`.
inline QRect changedBounds(const QImage& image, const QImage& reference, const QRect& area) {
  QRect bounds;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) != reference.pixel(x, y)) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

}  // namespace screen_testing
