// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SolidColourWindow.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPlatformSurfaceEvent>

#include "platform/speed/X11WindowFill.h"

namespace platform {

// Creation of the native surface settles who fills the window: the result kept then makes expose
// and resize events either paint through a backing store or do nothing. A close request passes the
// owner's veto before it is announced.
SolidColourWindow::SolidColourWindow(QColor colour) : colour_(colour) {}

bool SolidColourWindow::event(QEvent* event) {
  // The native window exists now and has not been shown: the moment to hand
  // its filling to the display server.
  if (event->type() == QEvent::PlatformSurface &&
      static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated)
    filledByDisplayServer_ = fillByX11Server(*this, colour_);
  return QWindow::event(event);
}

void SolidColourWindow::exposeEvent(QExposeEvent*) {
  if (isExposed() && !filledByDisplayServer_) paint();
}

void SolidColourWindow::resizeEvent(QResizeEvent*) {
  // A resize while hidden is skipped, since the next expose paints at the current size.
  if (isExposed() && !filledByDisplayServer_) paint();
}

void SolidColourWindow::closeEvent(QCloseEvent* event) {
  // An empty mayClose means consent; calling it would throw.
  if (mayClose && !mayClose()) {
    event->ignore();
    return;
  }
  QWindow::closeEvent(event);
  if (event->isAccepted()) emit closed();
}

void SolidColourWindow::paint() {
  if (!backingStore_) backingStore_ = std::make_unique<QBackingStore>(this);
  const QRect area(QPoint(0, 0), size());
  backingStore_->resize(area.size());
  backingStore_->beginPaint(area);
  {
    // The inner scope ends the painter before endPaint(), which must not run while it is active.
    QPainter painter(backingStore_->paintDevice());
    painter.fillRect(area, colour_);
  }
  backingStore_->endPaint();
  backingStore_->flush(area);
}

}  // namespace platform
