// SPDX-License-Identifier: GPL-3.0-or-later
// The window shown larger than its own size: where it stands on a screen,
// where its hot spots and labels go, how a release on the widget comes back to
// window coordinates, and the drawing scale that follows the view.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <vector>

#include "core/Color.h"
#include "platform/CounterLabel.h"
#include "platform/FormWindow.h"
#include "platform/HotSpot.h"

namespace platform {
namespace {

// The 800 by 600 picture grows by the smaller of the two ratios. Full HD: 1920/800 is 2.4,
// 1080/600 is 1.8, so 1440 by 1080 with (1920 - 1440) / 2 = 240 left over on either side. The 5:4
// screen is bound by its width: 1.6 gives 1280 by 960 and 32 above.
TEST(FilledWindow, FillsTheScreensHeightOrWidthCentredAndComesBackToItsOwnSize) {
  struct Case {
    const char* what;
    QRect screen;
    QRect place;
  } const cases[] = {
      {"full HD", QRect(0, 0, 1920, 1080), QRect(240, 0, 1440, 1080)},
      {"a second screen right of the first", QRect(1920, 0, 2560, 1440), QRect(2240, 0, 1920, 1440)},
      {"a 5:4 screen, narrower than the game", QRect(0, 0, 1280, 1024), QRect(0, 32, 1280, 960)},
      {"a screen on its side", QRect(0, 0, 1080, 1920), QRect(0, 555, 1080, 810)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FormWindow window(800, 600);
    window.placeOn(c.screen, true);
    EXPECT_TRUE(window.isFilled());
    EXPECT_EQ(QRect(window.pos(), window.size()), c.place) << "the window is as large as its picture";
    // Counted from the window's own corner, so it starts at (0, 0) wherever the screen lies: there
    // are no bars inside the window.
    EXPECT_EQ(window.shownPicture(), QRect(QPoint(0, 0), c.place.size()));
    window.placeOn(c.screen, false);
    EXPECT_FALSE(window.isFilled());
    EXPECT_EQ(window.size(), QSize(800, 600));
    // QRect::center() rounds down for even sizes: on full HD it is (959, 539), and taking off
    // (399, 299) gives (560, 240), which leaves equal space on both sides.
    EXPECT_EQ(window.pos(), c.screen.center() - QPoint(399, 299));
  }
}

class ViewedLarger : public testing::Test {
 protected:
  void SetUp() override {
    spot = new HotSpot(&window, true);
    spot->setBounds(100, 200, 40, 40);
    spot->onMouseUp = [this](int x, int y) { releases.push_back(QPoint(x, y)); };
    label = new CounterLabel(&window, 300, 50, 60, 30, core::clWhite);
  }

  // A mouse release on the spot, `onWidget` from its widget's corner.
  void releaseOnSpot(QPointF onWidget) {
    // Sent straight to the spot without a hit test, so points outside it arrive as well, as they
    // do after a press on it. No button is listed as held, because the left one has just gone up.
    QMouseEvent release(QEvent::MouseButtonRelease, onWidget, spot->mapToGlobal(onWidget), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(spot, &release);
  }

  FormWindow window{800, 600};
  HotSpot* spot = nullptr;
  CounterLabel* label = nullptr;
  std::vector<QPoint> releases;
};

TEST_F(ViewedLarger, HotSpotsAndLabelsCoverTheirPlacesScaledAndKeepTheirWindowBounds) {
  window.setViewFactor(1.8);
  EXPECT_EQ(window.size(), QSize(1440, 1080));
  EXPECT_EQ(spot->geometry(), QRect(180, 360, 72, 72));
  EXPECT_EQ(spot->bounds(), QRect(100, 200, 40, 40));
  EXPECT_EQ(label->geometry(), QRect(540, 90, 108, 54));
  // 24 pixels times 1.8 is 43.2, cut to 43. Back at factor 1 the size must be exactly 24 again,
  // with no rounding left behind.
  EXPECT_EQ(label->font().pixelSize(), 43);
  // A spot placed while the view is large lands there too.
  spot->setBounds(10, 10, 5, 5);
  // setBounds takes window coordinates at any factor: 10 becomes 18 and 5 becomes 9.
  EXPECT_EQ(spot->geometry(), QRect(18, 18, 9, 9));
  window.setViewFactor(1.0);
  EXPECT_EQ(spot->geometry(), QRect(10, 10, 5, 5));
  EXPECT_EQ(label->geometry(), QRect(300, 50, 60, 30));
  EXPECT_EQ(label->font().pixelSize(), 24);
}

TEST_F(ViewedLarger, AHotSpotGrowsToEveryWidgetPixelItsWindowPlaceTouches) {
  // Rounded outwards, left and top down, right and bottom up: no strip
  // between two neighbouring buttons or fields is left unclickable.
  struct Case {
    double factor;
    QRect inWindow;
    QRect onWidget;
  } const cases[] = {
      {1.8, QRect(100, 200, 40, 40), QRect(180, 360, 72, 72)},
      {1.35, QRect(342, 62, 37, 37), QRect(461, 83, 51, 51)},
      {2.5, QRect(1, 3, 1, 1), QRect(2, 7, 3, 3)},
  };
  // At 1.35 the spot from 342 to 379 reaches from 461.7 to 511.65 on the widget, so it covers 461
  // to 512, which is 51 wide. Rounding the width alone, 37 times 1.35 = 49.95, would give 50 and
  // miss a column.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    window.setViewFactor(c.factor);
    spot->setBounds(c.inWindow.x(), c.inWindow.y(), c.inWindow.width(), c.inWindow.height());
    EXPECT_EQ(spot->geometry(), c.onWidget);
    // bounds() must give back what was set, not the enlarged widget rectangle divided again.
    EXPECT_EQ(spot->bounds(), c.inWindow);
  }
}

TEST_F(ViewedLarger, AReleaseComesBackDividedAndTruncatedTowardZero) {
  window.setViewFactor(1.8);
  // 71.9 / 1.8 is 39.9 and gives 39, the last pixel of the 40 wide spot. Below zero, -5.0 / 1.8 is
  // -2.8 and gives -2, where rounding down would give -3.
  struct Case {
    QPointF onWidget;
    QPoint inWindow;
  } const cases[] = {
      {{0, 0}, {0, 0}},        {{1.7, 1.79}, {0, 0}},    {{1.8, 3.6}, {1, 2}},     {{71.9, 71.9}, {39, 39}},
      {{-1.7, -5.0}, {0, -2}}, {{-1.8, -3.7}, {-1, -2}}, {{100.0, -0.5}, {55, 0}},
  };
  for (const Case& c : cases) {
    releases.clear();
    releaseOnSpot(c.onWidget);
    // Stops before front() is called on an empty vector, and catches a release reported twice.
    ASSERT_EQ(releases.size(), 1u);
    EXPECT_EQ(releases.front(), c.inWindow) << c.onWidget.x() << "," << c.onWidget.y();
  }
}

TEST_F(ViewedLarger, TheDrawingScaleFollowsTheViewAndThePictureStaysWhereItWas) {
  int changes = 0;
  window.onDrawingScaleChange = [&changes] { ++changes; };
  // Pen and brush share one colour, so the outline cannot be told from the filling in the pixels
  // read below.
  window.canvas().setBrushColor(core::rgb(200, 0, 0));
  window.canvas().setPenColor(core::rgb(200, 0, 0));
  window.canvas().rectangle(100, 100, 110, 110);
  ASSERT_EQ(window.drawingScale(), 1);

  window.setViewFactor(1.8);
  EXPECT_EQ(changes, 1);
  // The drawing scale is a whole number: 1.8 and 1.7 both give 2, which makes the surface 1600 by
  // 1200 for the 800 by 600 window.
  EXPECT_EQ(window.drawingScale(), 2);
  EXPECT_EQ(window.surface().size(), QSize(1600, 1200));
  // The canvas still counts in window pixels although the surface has doubled, so the square is
  // found at its old place, with white just right of it.
  EXPECT_EQ(window.canvas().pixel(105, 105), core::rgb(200, 0, 0));
  EXPECT_EQ(window.canvas().pixel(111, 105), core::clWhite);

  window.setViewFactor(1.7);  // still two image pixels per window pixel
  // The handler runs when the whole-number scale changes, not at every new view factor.
  EXPECT_EQ(changes, 1);
  window.setViewFactor(1.0);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(window.surface().size(), QSize(800, 600));
  // (109, 109) is the square's last pixel inside its lower right corner; it has to survive the way
  // up to scale 2 and back.
  EXPECT_EQ(window.canvas().pixel(109, 109), core::rgb(200, 0, 0));
}

TEST_F(ViewedLarger, FilledThePictureFillsTheWindowAndPointsComeBackFromItsCorner) {
  window.placeOn(QRect(0, 0, 1920, 1080), true);
  EXPECT_EQ(window.pos(), QPoint(240, 0));
  EXPECT_EQ(spot->geometry(), QRect(180, 360, 72, 72));
  EXPECT_EQ(window.toWindow(QPointF(0, 0)), QPoint(0, 0));
  // 251.9 / 1.8 is 139.9 and 361.7 / 1.8 is 200.9, so the result is (139, 200). The window's place
  // on the screen, 240 from the left, plays no part.
  EXPECT_EQ(window.toWindow(QPointF(180 + 71.9, 360 + 1.7)), QPoint(139, 200));
  // Left of the window (a release after a press on it): truncated toward zero.
  EXPECT_EQ(window.toWindow(QPointF(-1.5, 10)), QPoint(0, 5));
  EXPECT_EQ(window.toWindow(QPointF(-140, 10)), QPoint(-77, 5));
  releaseOnSpot(QPointF(36, 36));
  EXPECT_EQ(releases, std::vector<QPoint>{QPoint(20, 20)});

  // The picture covers the whole window, corners and edges included.
  window.canvas().setBrushColor(core::rgb(200, 0, 0));
  window.canvas().setPenColor(core::rgb(200, 0, 0));
  window.canvas().rectangle(0, 0, 800, 600);
  const QImage shown = window.grab().toImage();
  // The corner points below are valid only for an image of this size; 1439 and 1079 are its last
  // column and row.
  ASSERT_EQ(shown.size(), QSize(1440, 1080));
  for (const QPoint corner : {QPoint(0, 0), QPoint(1439, 0), QPoint(0, 1079), QPoint(1439, 1079), QPoint(720, 540)})
    EXPECT_EQ(QColor(shown.pixel(corner)), QColor(200, 0, 0)) << corner.x() << "," << corner.y();
}

TEST(ViewKey, F11AloneAsksForTheOtherView) {
  FormWindow window(200, 100);
  int asked = 0;
  window.onViewKey = [&asked] { ++asked; };
  for (const auto& [modifiers, counts] : {std::pair{Qt::NoModifier, 1}, std::pair{Qt::ShiftModifier, 0},
                                          std::pair{Qt::ControlModifier, 0}, std::pair{Qt::AltModifier, 0}}) {
    asked = 0;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F11, modifiers);
    QCoreApplication::sendEvent(&window, &press);
    EXPECT_EQ(asked, counts) << int(modifiers);
  }
  asked = 0;
  // The last argument marks a repeat from a held key. Counting those would switch the view back
  // and forth while F11 stays down.
  QKeyEvent held(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier, QString(), true);
  QCoreApplication::sendEvent(&window, &held);
  EXPECT_EQ(asked, 0);
}

}  // namespace
}  // namespace platform
