// SPDX-License-Identifier: GPL-3.0-or-later
// The soak's keyboard and touch screen: a child at the keys (the board's frame,
// Strg with a letter, and hammering anything with any modifiers, held or not)
// and taps with one finger or a palm, sliding off or not.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointingDevice>
#include <QTest>

#include "tests/reliability/SoakRun.h"

namespace reliability {

namespace {

// Made on the first tap and kept for all later ones: the press, move and release of a finger must
// come from the same device to belong together.
QPointingDevice* touchScreen() {
  static QPointingDevice* device = QTest::createTouchDevice();
  return device;
}

// Qt numbers its letter keys in a row, so 'C' gives Qt::Key_A + 2. The letter must be a capital.
int letterKey(char letter) { return Qt::Key_A + (letter - 'A'); }

}  // namespace

// Kinds 0 to 4 are board keys, 5 to 7 Strg with a letter, 8 and 9 hammering. A draw that would end
// the game is thrown away and the loop draws again, so the caller can send what it gets.
std::pair<int, Qt::KeyboardModifiers> SoakRun::randomKey() {
  // The arrows stand here twice, which makes them 8 of the 11 entries: the frame moves more often
  // than it paints.
  static constexpr int kBoardKeys[] = {Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,   Qt::Key_Down,
                                       Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,   Qt::Key_Down,
                                       Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};
  static constexpr int kOtherKeys[] = {Qt::Key_Escape, Qt::Key_Tab,  Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_F1,
                                       Qt::Key_F4,     Qt::Key_F10,  Qt::Key_F11,       Qt::Key_Home,   Qt::Key_0,
                                       Qt::Key_7,      Qt::Key_Plus, Qt::Key_AltGr,     Qt::Key_Control};
  static constexpr Qt::KeyboardModifier kModifiers[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                                        Qt::MetaModifier, Qt::KeypadModifier};
  const platform::HotSpot* ende = form_->screen().controls().spot(screen::sh_Ende);
  const bool endeShown = ende->isVisibleTo(&form_->window());
  for (;;) {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    const int kind = between(0, 9);
    if (kind < 5) {
      key = kBoardKeys[between(0, int(std::size(kBoardKeys)) - 1)];
    } else if (kind < 8) {
      key = letterKey(char('A' + between(0, 25)));
      modifiers = Qt::ControlModifier;
    } else {
      key =
          chance(0.6) ? letterKey(char('A' + between(0, 25))) : kOtherKeys[between(0, int(std::size(kOtherKeys)) - 1)];
      // Each modifier is drawn on its own, so several can come together, or none.
      for (Qt::KeyboardModifier modifier : kModifiers)
        if (chance(0.3)) modifiers |= modifier;
    }
    // "Ende" is only ever the last click.
    const bool endsTheGame = (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier && key == letterKey(ende->key());
    if (!(endsTheGame && endeShown)) return {key, modifiers};
  }
}

// Return, Enter and space stand for a click on the board; Strg with a letter stands for the
// clickable spot with that letter. Anything else, arrows included, belongs to no spot and gives
// null.
platform::HotSpot* SoakRun::spotOfKey(int key, Qt::KeyboardModifiers modifiers) {
  shell::TForm1& form = *form_;
  const Qt::KeyboardModifiers plain = modifiers & ~Qt::KeypadModifier;
  if (plain == Qt::NoModifier && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space))
    return form.screen().controls().spot(screen::Shape1);
  if (plain != Qt::ControlModifier || key < Qt::Key_A || key > Qt::Key_Z) return nullptr;
  for (platform::HotSpot* spot : clickableHotSpots(true))
    if (letterKey(spot->key()) == key) return spot;
  return nullptr;
}

// childAt() finds only visible children, and the cast gives null for a bare place or a widget that
// is no hot spot.
platform::HotSpot* SoakRun::spotAt(QPoint inWindow) {
  return qobject_cast<platform::HotSpot*>(form_->window().childAt(inWindow));
}

void SoakRun::key(int key, Qt::KeyboardModifiers modifiers, int repeats) {
  // Looked up before the key is sent, because its handler may switch the toolbar and with it the
  // letters that count.
  platform::HotSpot* spot = spotOfKey(key, modifiers);
  if (!waiting_ && spot) lastReleased_ = spot;
  QKeyEvent pressed(QEvent::KeyPress, key, modifiers);
  QCoreApplication::sendEvent(&form_->window(), &pressed);
  for (int i = 0; i < repeats; ++i) {
    // The last argument marks the event as an automatic repeat. However many there are, a single
    // release follows, as with a key held down.
    QKeyEvent repeated(QEvent::KeyPress, key, modifiers, QString(), true);
    QCoreApplication::sendEvent(&form_->window(), &repeated);
  }
  QKeyEvent released(QEvent::KeyRelease, key, modifiers);
  QCoreApplication::sendEvent(&form_->window(), &released);
}

// Finger 0 goes down, may slide, and lifts; the palm comes and goes as finger 1 in between. Each
// statement sends its own touch event when its temporary object is destroyed, so joining two would
// merge their steps.
void SoakRun::tap(QPoint downAt, QPoint upAt, bool withASecondFinger) {
  platform::FormWindow& window = form_->window();
  platform::HotSpot* spot = spotAt(downAt);
  if (!waiting_ && spot) lastReleased_ = spot;
  QTest::touchEvent(&window, touchScreen()).press(0, downAt, &window);
  if (withASecondFinger) {
    const QPoint palm = downAt + QPoint(between(-60, 60), between(-60, 60));
    // A touch event lists all fingers on the screen, so the resting first finger has to be named
    // too.
    QTest::touchEvent(&window, touchScreen()).stationary(0).press(1, palm, &window);
    QTest::touchEvent(&window, touchScreen()).stationary(0).release(1, palm, &window);
  }
  // Without a slide there is no move event, and the finger lifts where it came down.
  if (upAt != downAt) QTest::touchEvent(&window, touchScreen()).move(0, upAt, &window);
  QTest::touchEvent(&window, touchScreen()).release(0, upAt, &window);
}

void SoakRun::pressAKey() {
  const auto [pressed, modifiers] = randomKey();
  const int repeats = chance(0.1) ? between(1, 4) : 0;
  note("key " + QKeySequence(QKeyCombination(modifiers, Qt::Key(pressed))).toString().toStdString() +
       (repeats ? " held" : ""));
  ++counts_["event.key"];
  key(pressed, modifiers, repeats);
}

void SoakRun::tapTheScreen() {
  shell::TForm1& form = *form_;
  platform::FormWindow& window = form.window();
  QPoint at(between(0, window.width() - 1), between(0, window.height() - 1));
  // The target is checked before it is turned into a field, since only 1 to 100 are field numbers.
  if (form.game().GameState == core::gsPlay && form.game().Target >= 1 && form.game().Target <= 100 && chance(0.5)) {
    // A child who found the number.
    const core::Field field = core::fieldOfNumber(form.game().Target);
    // The added 0 to kCellSize - 1 keeps the point inside the target's own cell, edges included.
    const QPoint inWindow(core::kBoardLeft + core::kCellSize * field.column + between(0, core::kCellSize - 1),
                          core::kBoardTop + core::kCellSize * field.row + between(0, core::kCellSize - 1));
    // The board's measures do not follow the view factor; toWidget() gives the place in the window
    // as it is now, which spotAt() and tap() work with.
    at = window.toWidget(QRect(inWindow, QSize(1, 1))).topLeft();
  }
  // A tap here could end the game, so nothing is sent and the event is not counted as a tap.
  if (spotAt(at) == form.screen().controls().spot(screen::sh_Ende)) {
    note("tap beside Ende");
    return;
  }
  // Now and then the finger slides before it lifts, or a palm comes down too.
  const QPoint upAt = chance(0.1) ? at + QPoint(between(-80, 80), between(-80, 80)) : at;
  // Drawn apart from the slide, so one tap can have both.
  const bool palm = chance(0.1);
  note("tap at (" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")" + (palm ? " with a palm" : ""));
  ++counts_["event.tap"];
  tap(at, upAt, palm);
}

// 1.0 is among the factors, so the view can also return to its plain size. Later taps must find
// their fields at whatever factor was set last.
void SoakRun::changeTheView() {
  static constexpr double kFactors[] = {1.0, 1.25, 1.6, 1.8, 2.4};
  const double factor = kFactors[between(0, int(std::size(kFactors)) - 1)];
  note("the view at " + std::to_string(factor) + " times the window's size");
  ++counts_["event.view"];
  form_->window().setViewFactor(factor);
}

}  // namespace reliability
