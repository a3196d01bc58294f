#include "platform/FormWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "platform/speed/LargeImage.h"

namespace platform {

FormWindow::FormWindow(int width, int height)
    : QWidget(nullptr, Qt::FramelessWindowHint),
      surface_(newLargeImage(width, height, 0xFFFFFFFFu)),
      canvas_(surface_, [this](const QRect& rect) { update(rect); }) {
  setFixedSize(width, height);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // Taps come as touches, not as the mouse events Qt would make of them: those
  // leave the pointer resting on a button, whose tooltip then opens.
  setAttribute(Qt::WA_AcceptTouchEvents);
  setMouseTracking(true);
}

void FormWindow::centreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void FormWindow::stayAbove(QWindow& below) {
  // Window systems keep only dialogs above the window they belong to.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  below.create();
  winId();
  windowHandle()->setTransientParent(&below);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  if (mayClose && !mayClose()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
  if (event->isAccepted()) emit closed();
}

void FormWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), surface_, event->rect());
  if (keyboardFrame_) paintKeyboardFrame(painter);
  emit painted();
}

void FormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window system sends a show event of its own when it maps the window
  // again (restored after being minimised): that is an uncovering, which the
  // surface alone repaints, not the window being shown.
  if (event->spontaneous()) return;
  if (onShow) onShow();
  // The surface is made complete now, before the window system exposes the
  // window, so that the first frame on screen already shows everything.
  if (onPaint) onPaint();
}

}  // namespace platform
