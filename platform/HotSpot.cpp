// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HotSpot.h"

#include <QMouseEvent>

#include "platform/FormWindow.h"

namespace platform {

// Keeps a spot's rectangle in window coordinates and has a FormWindow parent turn it into widget
// geometry. Mouse releases are converted back and end in release(), which does nothing without a
// handler.
HotSpot::HotSpot(QWidget* parent, bool handCursor) : QWidget(parent) {
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  if (handCursor) setCursor(Qt::PointingHandCursor);
}

void HotSpot::setBounds(int left, int top, int width, int height) { setBounds(QRect(left, top, width, height)); }

void HotSpot::setBounds(const QRect& bounds) {
  bounds_ = bounds;
  const auto* window = qobject_cast<const FormWindow*>(parentWidget());
  setGeometry(window ? window->toWidget(bounds_) : bounds_);
}

void HotSpot::release(QPoint offset) {
  if (onMouseUp) onMouseUp(offset.x(), offset.y());
}

// An ignored press would go on to the parent; accepted here, it makes this widget the one that
// gets the release.
void HotSpot::mousePressEvent(QMouseEvent* event) { event->accept(); }

void HotSpot::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  const auto* window = qobject_cast<const FormWindow*>(parentWidget());
  release(window ? window->toWindowDistance(event->position()) : event->position().toPoint());
}

}  // namespace platform
