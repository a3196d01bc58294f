// SPDX-License-Identifier: GPL-3.0-or-later
// Keys and taps on the window, as the window system delivers them: which hot
// spot they release, where, and when they do nothing; the keyboard frame over
// the picture; no tooltip from a tap.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointingDevice>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <optional>
#include <string>
#include <vector>

#include "platform/FormWindow.h"
#include "platform/HotSpot.h"

namespace platform {
namespace {

// One call of a hot spot's onMouseUp: its name and the point counted from the spot's own corner,
// not the window's. A tap at (30, 20) on "open", whose corner is (10, 10), is recorded as (20,
// 10).
struct Release {
  std::string spot;
  QPoint at;
  // Compares name and point, so comparing whole vectors also checks how many releases came and in
  // which order.
  bool operator==(const Release&) const = default;
};

// gtest prints both sides of a failed comparison through this instead of dumping bytes.
std::ostream& operator<<(std::ostream& out, const Release& r) {
  return out << r.spot << " at " << r.at.x() << "," << r.at.y();
}

// A window with three hot spots: "open" (Strg+O), "sound" (Strg+S), which is
// hidden, and "board", which has no key.
class WindowWithHotSpots : public testing::Test {
 protected:
  void SetUp() override {
    open = spot("open", QRect(10, 10, 40, 30), 'O');
    sound = spot("sound", QRect(60, 10, 40, 30), 'S');
    board = spot("board", QRect(110, 10, 80, 80), 0);
    // Hidden after it got its key and handler, so being hidden is all that can keep Strg+S or a
    // tap from releasing it.
    sound->hide();
  }

  // The hint repeats the spot's name, which lets the tooltip test tell from the text whose tooltip
  // is up. The handler keeps the bare `name` pointer, so callers must pass a string that outlives
  // the window, as the literals in SetUp do.
  HotSpot* spot(const char* name, const QRect& bounds, char key) {
    auto* created = new HotSpot(&window, true);
    created->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    created->setKey(key);
    created->setHint(QString::fromUtf8(name));
    created->onMouseUp = [this, name](int x, int y) { releases.push_back({name, QPoint(x, y)}); };
    return created;
  }

  // Needed before touches, mouse moves and tooltips, which go through the window system's window.
  // The key tests do without it, because press() sends its event straight to the widget.
  void showWindow() {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // Created on the first call and then shared by all tests of the process, so a touch sequence
  // stays on one device from press to release.
  static QPointingDevice* touchScreen() {
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
  }

  // The spots leave a strip free at the bottom left: (5, 95) lies on none of them, and tests use
  // it as the bare window.
  FormWindow window{200, 100};
  HotSpot* open = nullptr;
  HotSpot* sound = nullptr;
  HotSpot* board = nullptr;
  std::vector<Release> releases;
};

// sendEvent returns after the event has been handled, so the caller can check the result at once.
// The text is left empty: the window has key, modifiers and the repeat flag to go by.
void press(QWidget& target, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false) {
  QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
  QCoreApplication::sendEvent(&target, &event);
}

using Keys = WindowWithHotSpots;

// The window is not shown here, so a "shown" button means one that was not hidden by hide().
TEST_F(Keys, StrgWithALetterReleasesTheShownButtonWithThatLetterInItsMiddleAndNothingElseDoes) {
  struct Case {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat;
    std::optional<Release> released;
  };
  // "open" is 40 by 30, so its middle is (20, 15) from its corner. Strg+B finds nothing although
  // "board" starts with B: the letter comes from setKey, not from the name.
  const Case cases[] = {
      {"Strg+O", Qt::Key_O, Qt::ControlModifier, false, Release{"open", {20, 15}}},
      {"Strg+O on the keypad's modifier", Qt::Key_O, Qt::ControlModifier | Qt::KeypadModifier, false,
       Release{"open", {20, 15}}},
      {"Strg+S of a hidden button", Qt::Key_S, Qt::ControlModifier, false, std::nullopt},
      {"Strg+B of no button", Qt::Key_B, Qt::ControlModifier, false, std::nullopt},
      {"O alone", Qt::Key_O, Qt::NoModifier, false, std::nullopt},
      {"Shift+O", Qt::Key_O, Qt::ShiftModifier, false, std::nullopt},
      {"Alt+O", Qt::Key_O, Qt::AltModifier, false, std::nullopt},
      {"Strg+Shift+O", Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier, false, std::nullopt},
      {"Strg+Alt+O", Qt::Key_O, Qt::ControlModifier | Qt::AltModifier, false, std::nullopt},
      {"Strg+O held down", Qt::Key_O, Qt::ControlModifier, true, std::nullopt},
      {"Strg+Enter", Qt::Key_Return, Qt::ControlModifier, false, std::nullopt},
  };
  // Collected over all cases and checked once at the end: a key with Strg must not steer the board
  // either, even Strg+Enter, whose Enter alone would.
  std::vector<FrameKey> frameKeys;
  window.onFrameKey = [&frameKeys](FrameKey key) { frameKeys.push_back(key); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    releases.clear();
    press(window, c.key, c.modifiers, c.autoRepeat);
    // An empty vector stands for no release. A second release of the same button would fail here
    // too.
    EXPECT_EQ(releases, c.released ? std::vector<Release>{*c.released} : std::vector<Release>{});
  }
  EXPECT_TRUE(frameKeys.empty());
}

TEST_F(Keys, ArrowsEnterAndSpaceReachTheBoardAloneAndOncePerPress) {
  struct Case {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat;
    std::optional<FrameKey> reached;
  };
  // Qt sets KeypadModifier on keys of the number block, so that modifier must be ignored, while
  // Shift, Strg and Alt each stop the key. Repeats from a held key are dropped, so one press is
  // one step.
  const Case cases[] = {
      {"left", Qt::Key_Left, Qt::NoModifier, false, FrameKey::Left},
      {"right", Qt::Key_Right, Qt::NoModifier, false, FrameKey::Right},
      {"up", Qt::Key_Up, Qt::NoModifier, false, FrameKey::Up},
      {"down", Qt::Key_Down, Qt::NoModifier, false, FrameKey::Down},
      {"the keypad's down", Qt::Key_Down, Qt::KeypadModifier, false, FrameKey::Down},
      {"Enter", Qt::Key_Return, Qt::NoModifier, false, FrameKey::Press},
      {"the keypad's Enter", Qt::Key_Enter, Qt::KeypadModifier, false, FrameKey::Press},
      {"Space", Qt::Key_Space, Qt::NoModifier, false, FrameKey::Press},
      {"right held down", Qt::Key_Right, Qt::NoModifier, true, std::nullopt},
      {"Enter held down", Qt::Key_Return, Qt::NoModifier, true, std::nullopt},
      {"Shift+right", Qt::Key_Right, Qt::ShiftModifier, false, std::nullopt},
      {"Strg+right", Qt::Key_Right, Qt::ControlModifier, false, std::nullopt},
      {"Alt+Enter", Qt::Key_Return, Qt::AltModifier, false, std::nullopt},
      {"Tab", Qt::Key_Tab, Qt::NoModifier, false, std::nullopt},
      {"Escape", Qt::Key_Escape, Qt::NoModifier, false, std::nullopt},
      {"a letter", Qt::Key_X, Qt::NoModifier, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<FrameKey> reached;
    // The handler refers to this round's `reached`, so it has to be set anew before the press of
    // each case.
    window.onFrameKey = [&reached](FrameKey key) { reached = key; };
    press(window, c.key, c.modifiers, c.autoRepeat);
    EXPECT_EQ(reached, c.reached);
  }
  // None of these keys, with or without modifiers, may release a hot spot as well.
  EXPECT_TRUE(releases.empty());
}

using KeyboardFrame = WindowWithHotSpots;

TEST_F(KeyboardFrame, IsDrawnOverThePictureAndNeverIntoIt) {
  // QImage copies on write: if showing the frame painted into the window's surface, this copy
  // would keep the old pixels and the comparison below would fail.
  const QImage picture = window.surface();
  const QRect cell(110, 10, 40, 40);

  window.showKeyboardFrame(cell);
  // Brought to the picture's format, because QImage's comparison treats images of different
  // formats as unequal.
  const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);

  EXPECT_EQ(window.surface(), picture);
  EXPECT_EQ(window.keyboardFrame(), cell);
  // Dark edges around a bright band, inside the cell; the cell's middle and
  // everything outside it show the picture.
  EXPECT_EQ(shown.pixelColor(110, 30), QColor(Qt::black));
  // Read from the left edge inwards at y 30: black at 110, yellow at 112, black again at 114,
  // plain picture at 130.
  EXPECT_EQ(shown.pixelColor(112, 30), QColor(255, 214, 0));
  // The cell covers rows 10 to 49, so this is one row above its last: the band runs along the
  // bottom too.
  EXPECT_EQ(shown.pixelColor(130, 48), QColor(255, 214, 0));
  EXPECT_EQ(shown.pixelColor(114, 30), QColor(Qt::black));
  EXPECT_EQ(shown.pixelColor(130, 30), picture.pixelColor(130, 30));
  // Column 109 and row 50 are the first ones outside the cell, where a frame drawn outwards would
  // show.
  EXPECT_EQ(shown.pixelColor(109, 30), picture.pixelColor(109, 30));
  EXPECT_EQ(shown.pixelColor(130, 50), picture.pixelColor(130, 50));

  window.hideKeyboardFrame();
  EXPECT_EQ(window.grab().toImage().convertToFormat(QImage::Format_RGB32), picture);
  EXPECT_FALSE(window.keyboardFrame());
}

TEST_F(KeyboardFrame, ARealMoveOfTheMouseHidesItAndThePointerReportedWhereItRestsDoesNot) {
  showWindow();
  QWindow& handle = *window.windowHandle();
  const QPoint rest(150, 60);  // over the board's hot spot
  // The pointer is put in place and the resulting events are handled before the frame appears, so
  // this first move cannot be what hides it later.
  QCursor::setPos(handle.mapToGlobal(rest));
  QCoreApplication::processEvents();
  window.showKeyboardFrame(QRect(110, 10, 40, 40));

  // Reported again where it rests, as when what lies under it changes.
  QTest::mouseMove(&handle, rest);
  EXPECT_TRUE(window.keyboardFrame());

  // Moved over a hot spot: the move reaches the window through it.
  QTest::mouseMove(&handle, rest + QPoint(3, 0));
  EXPECT_FALSE(window.keyboardFrame());

  // And over the bare window.
  window.showKeyboardFrame(QRect(110, 10, 40, 40));
  // (5, 95) is on no hot spot, so this move goes to the window itself. The frame had to be shown
  // again first, as the move before took it away.
  QTest::mouseMove(&handle, QPoint(5, 95));
  EXPECT_FALSE(window.keyboardFrame());
}

using Taps = WindowWithHotSpots;

TEST_F(Taps, ATapReleasesTheHotSpotItCameDownOnWhereTheFingerLifts) {
  showWindow();
  struct Case {
    const char* what;
    QPoint down, up;
    std::optional<Release> released;
  };
  // Points are in window coordinates, results count from the spot's corner: (175, 85) on the board
  // at (110, 10) gives (65, 75). A finger that slid off is not clamped: (5, 60) becomes (-5, 50)
  // for "open". The spot is settled by where the finger came down.
  const Case cases[] = {
      {"on a button", {30, 20}, {30, 20}, Release{"open", {20, 10}}},
      {"on the board", {175, 85}, {175, 85}, Release{"board", {65, 75}}},
      {"slid off the button", {30, 20}, {5, 60}, Release{"open", {-5, 50}}},
      {"on a hidden button", {70, 20}, {70, 20}, std::nullopt},
      {"beside every button", {5, 95}, {5, 95}, std::nullopt},
      {"slid onto a button", {5, 95}, {30, 20}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    releases.clear();
    // The sequence object sends its event when it is destroyed at the end of the statement, so
    // each statement delivers one step of the touch.
    QTest::touchEvent(&window, touchScreen()).press(0, c.down, &window);
    if (c.up != c.down) QTest::touchEvent(&window, touchScreen()).move(0, c.up, &window);
    EXPECT_TRUE(releases.empty()) << "before the finger lifts";
    QTest::touchEvent(&window, touchScreen()).release(0, c.up, &window);
    EXPECT_EQ(releases, c.released ? std::vector<Release>{*c.released} : std::vector<Release>{});
  }
}

TEST_F(Taps, OnlyTheFirstFingerOfATouchTapsAndACancelledTouchDoesNothing) {
  showWindow();
  QTest::touchEvent(&window, touchScreen()).press(0, QPoint(30, 20), &window);
  // Finger 0 stays on "open" and is listed as stationary, while finger 1 taps the board. Its lift
  // must release neither spot.
  QTest::touchEvent(&window, touchScreen()).stationary(0).press(1, QPoint(150, 50), &window);
  QTest::touchEvent(&window, touchScreen()).stationary(0).release(1, QPoint(150, 50), &window);
  EXPECT_TRUE(releases.empty());
  QTest::touchEvent(&window, touchScreen()).release(0, QPoint(30, 20), &window);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(releases, (std::vector<Release>{{"open", {20, 10}}}));

  releases.clear();
  QTest::touchEvent(&window, touchScreen()).press(0, QPoint(30, 20), &window);
  QTouchEvent cancel(QEvent::TouchCancel, touchScreen());
  // The cancel must make the window forget the tap it had begun, so that the lift sent afterwards
  // finds nothing to release.
  QCoreApplication::sendEvent(&window, &cancel);
  QTest::touchEvent(&window, touchScreen()).release(0, QPoint(30, 20), &window);
  EXPECT_TRUE(releases.empty());
}

TEST_F(Taps, ATouchHidesTheKeyboardFrame) {
  showWindow();
  window.showKeyboardFrame(QRect(110, 10, 40, 40));
  // The touch lands beside every hot spot, so the touch itself hides the frame and not a button's
  // release.
  QTest::touchEvent(&window, touchScreen()).press(0, QPoint(5, 95), &window);
  QTest::touchEvent(&window, touchScreen()).release(0, QPoint(5, 95), &window);
  EXPECT_FALSE(window.keyboardFrame());
}

// Whether the tooltip comes up within `limit` milliseconds; how long it took.
std::optional<qint64> tooltipWithin(qint64 limit) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < limit) {
    if (QToolTip::isVisible()) return clock.elapsed();
    // qWait keeps the event loop running; without it the timer that opens the tooltip could not
    // fire.
    QTest::qWait(10);
  }
  return std::nullopt;
}

TEST_F(Taps, ATapOpensNoTooltipNeitherDoesThePointerItLeavesBehindButTheMouseMovedOnDoes) {
  showWindow();
  // The mouse resting on "board" brings its tooltip: that is how long one takes here.
  QTest::mouseMove(window.windowHandle(), QPoint(150, 50));
  const std::optional<qint64> hover = tooltipWithin(5000);
  // Stops the test here, since `hover` is read further down as the measure for how long to watch.
  ASSERT_TRUE(hover) << "no tooltip for the resting mouse";
  EXPECT_EQ(QToolTip::text(), QStringLiteral("board"));

  // A tap takes away the tooltip that is up.
  const QPoint onOpen(30, 20);
  QTest::touchEvent(&window, touchScreen()).press(0, onOpen, &window);
  QTest::touchEvent(&window, touchScreen()).release(0, onOpen, &window);
  ASSERT_EQ(releases, (std::vector<Release>{{"open", {20, 10}}}));
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));

  // The window system reports the pointer where the finger left it, resting on "open".
  QTest::mouseMove(window.windowHandle(), onOpen);
  // Watches 300 ms longer than the tooltip took for the resting mouse, so its absence means
  // something: if that took 700 ms, this waits a full second.
  EXPECT_FALSE(tooltipWithin(*hover + 300)) << "tooltip: " << QToolTip::text().toStdString();

  // The mouse moved on brings tooltips back.
  QTest::mouseMove(window.windowHandle(), onOpen + QPoint(2, 2));
  // (32, 22) is still on "open", so the small step counts as a real move without changing the
  // spot.
  EXPECT_TRUE(tooltipWithin(5000));
  EXPECT_EQ(QToolTip::text(), QStringLiteral("open"));
}

}  // namespace
}  // namespace platform
