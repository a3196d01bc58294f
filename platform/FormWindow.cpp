// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FormWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "platform/DrawingScale.h"
#include "platform/speed/LargeImage.h"

namespace platform {

FormWindow::FormWindow(int width, int height)
    : QWidget(nullptr, Qt::FramelessWindowHint),
      windowSize_(width, height),
      drawingScale_(drawingScaleFor(screen() ? screen()->devicePixelRatio() : 1.0, 1.0)),
      surface_(newLargeImage(width * drawingScale_, height * drawingScale_, 0xFFFFFFFFu)),
      canvas_(surface_, [this](const QRect& rect) { update(toWidget(rect)); }) {
  surface_.setDevicePixelRatio(drawingScale_);
  setFixedSize(width, height);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // Taps come as touches, not as the mouse events Qt would make of them: those
  // leave the pointer resting on a button, whose tooltip then opens.
  setAttribute(Qt::WA_AcceptTouchEvents);
  setMouseTracking(true);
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
  const QRect shown = event->rect();
  if (viewFactor_ == 1.0 && drawingScale_ == devicePixelRatio()) {
    // Pixel for pixel.
    const int s = drawingScale_;
    painter.drawImage(shown, surface_, QRect(shown.topLeft() * s, shown.size() * s));
  } else {
    // The whole picture scaled onto the whole widget, clipped to what is to be
    // painted: parts painted at different times then meet without a seam.
    painter.setClipRegion(event->region());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(shownPicture()), surface_);
  }
  if (keyboardFrame_) paintKeyboardFrame(painter);
  emit painted();
}

void FormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Moved to a screen of another scale, the window is drawn for that screen.
  if (windowHandle() && !followsScreens_) {
    followsScreens_ = true;
    connect(windowHandle(), &QWindow::screenChanged, this, [this] {
      // The view first: the scale then follows the view on the new screen,
      // and the pictures are made once, not for the old view and again.
      if (onScreenChange) onScreenChange();
      followDrawingScale();
    });
  }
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
