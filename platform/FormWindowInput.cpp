// SPDX-License-Identifier: GPL-3.0-or-later
// Keys and taps on the window, and the keyboard frame they bring up. They act
// through the hot spots' own release handlers, so a key or a tap does exactly
// what a mouse release on the same place does. Everything here is in the
// window coordinates the game works in; toWindow and toWidget are the only
// crossing to the widget's pixels.

#include <QChildEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QToolTip>
#include <QTouchEvent>
#include <algorithm>
#include <cmath>

#include "platform/FormWindow.h"
#include "platform/HotSpot.h"

namespace platform {

namespace {

std::optional<FrameKey> frameKeyOf(int key) {
  switch (key) {
    case Qt::Key_Left: return FrameKey::Left;
    case Qt::Key_Right: return FrameKey::Right;
    case Qt::Key_Up: return FrameKey::Up;
    case Qt::Key_Down: return FrameKey::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: return FrameKey::Press;
    default: return std::nullopt;
  }
}

QPoint middleOf(const HotSpot& spot) { return QPoint(spot.bounds().width() / 2, spot.bounds().height() / 2); }

}  // namespace

HotSpot* FormWindow::hotSpotAt(QPoint inWindow) const {
  const QList<HotSpot*> spots = findChildren<HotSpot*>(Qt::FindDirectChildrenOnly);
  for (auto spot = spots.rbegin(); spot != spots.rend(); ++spot)
    if ((*spot)->isVisibleTo(this) && (*spot)->bounds().contains(inWindow)) return *spot;
  return nullptr;
}

HotSpot* FormWindow::hotSpotWithKey(char letter) const {
  for (HotSpot* spot : findChildren<HotSpot*>(Qt::FindDirectChildrenOnly))
    if (spot->key() == letter && spot->isVisibleTo(this)) return spot;
  return nullptr;
}

// Strg with a letter is a release on the shown button that has it; the arrows,
// Enter and Space belong to the board. Any other key, and any key with other
// modifiers, does nothing.
void FormWindow::keyPressEvent(QKeyEvent* event) {
  // A held key acts once: the window system's repeats are taken and dropped.
  if (event->isAutoRepeat()) return;
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  const int key = event->key();
  if (modifiers == Qt::ControlModifier && key >= Qt::Key_A && key <= Qt::Key_Z) {
    if (HotSpot* spot = hotSpotWithKey(char('A' + (key - Qt::Key_A)))) spot->release(middleOf(*spot));
    return;
  }
  if (modifiers == Qt::NoModifier && key == Qt::Key_F11) {
    if (onViewKey) onViewKey();
    return;
  }
  const std::optional<FrameKey> frameKey = frameKeyOf(key);
  if (modifiers != Qt::NoModifier || !frameKey) {
    event->ignore();
    return;
  }
  if (onFrameKey) onFrameKey(*frameKey);
}

void FormWindow::showKeyboardFrame(const QRect& area) {
  if (keyboardFrame_ == area) return;
  if (keyboardFrame_)
    update(toWidget(*keyboardFrame_));
  else
    pointerAtFrame_ = QCursor::pos();
  keyboardFrame_ = area;
  update(toWidget(area));
}

void FormWindow::hideKeyboardFrame() {
  if (!keyboardFrame_) return;
  update(toWidget(*keyboardFrame_));
  keyboardFrame_.reset();
}

// Dark edges around a bright band: it stands out on the board, on every
// paint colour and on the background.
void FormWindow::paintKeyboardFrame(QPainter& painter) const {
  const auto ring = [&painter](const QRect& outer, int width, const QColor& colour) {
    const QRegion band = QRegion(outer) - QRegion(outer.adjusted(width, width, -width, -width));
    for (const QRect& piece : band) painter.fillRect(piece, colour);
  };
  // Its bands grow with the view, as the field does.
  const QRect frame = toWidget(*keyboardFrame_);
  const int edge = std::max(1, int(std::lround(viewFactor())));
  const int band = std::max(3, int(std::lround(3 * viewFactor())));
  ring(frame, edge, Qt::black);
  ring(frame.adjusted(edge, edge, -edge, -edge), band, QColor(255, 214, 0));
  const int inner = edge + band;
  ring(frame.adjusted(inner, inner, -inner, -inner), edge, Qt::black);
}

// Only a real move hides the frame, or lets tooltips open again after a
// touch: the window system also reports the pointer where it rests (when what
// lies under it changes, or where a touch screen left it).
void FormWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->globalPosition().toPoint();
  if (keyboardFrame_ && at != pointerAtFrame_) hideKeyboardFrame();
  if (touchedAt_ && at != *touchedAt_ && event->pointingDevice()->type() == QInputDevice::DeviceType::Mouse)
    touchedAt_.reset();
  QWidget::mouseMoveEvent(event);
}

// The buttons and labels pass the pointer's moves on to the window, which
// sees them only when they track the mouse too; their tooltips pass the
// window's filter.
void FormWindow::childEvent(QChildEvent* event) {
  if (event->added() && event->child()->isWidgetType()) {
    static_cast<QWidget*>(event->child())->setMouseTracking(true);
    event->child()->installEventFilter(this);
  }
  QWidget::childEvent(event);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip && touchedAt_) return true;
  return QWidget::eventFilter(watched, event);
}

bool FormWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
      auto& touched = static_cast<QTouchEvent&>(*event);
      // A touchpad's fingers are not places on the screen: Qt makes the pointer of them.
      if (touched.device()->type() != QInputDevice::DeviceType::TouchScreen) break;
      touch(touched);
      return true;
    }
    default: break;
  }
  return QWidget::event(event);
}

// A tap is the first finger of a touch: where it comes down picks the hot spot,
// where it comes up is the release, on that spot wherever it is, as the mouse's
// release goes to the spot it was pressed on. Other fingers (a palm, a second
// hand) do nothing.
void FormWindow::touch(QTouchEvent& event) {
  event.accept();
  hideKeyboardFrame();
  if (!event.points().isEmpty()) touchedAt_ = event.points().first().globalPosition().toPoint();
  QToolTip::hideText();
  if (event.type() == QEvent::TouchBegin) {
    tapFinger_.reset();
    tapped_ = nullptr;
    for (const QEventPoint& point : event.points()) {
      if (point.state() != QEventPoint::State::Pressed) continue;
      tapFinger_ = point.id();
      tapped_ = hotSpotAt(toWindow(point.position()));
      break;
    }
  }
  if (event.type() == QEvent::TouchCancel) {
    tapFinger_.reset();
    tapped_ = nullptr;
    return;
  }
  for (const QEventPoint& point : event.points()) {
    if (!tapFinger_ || point.id() != *tapFinger_ || point.state() != QEventPoint::State::Released) continue;
    // The handler may open a dialog and wait in it: the tap is over before it runs.
    HotSpot* spot = tapped_;
    tapFinger_.reset();
    tapped_ = nullptr;
    if (spot && spot->isVisibleTo(this)) spot->release(toWindow(point.position()) - spot->bounds().topLeft());
    return;
  }
}

}  // namespace platform
