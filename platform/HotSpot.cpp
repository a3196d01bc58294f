#include "platform/HotSpot.h"

#include <QMouseEvent>

namespace platform {

HotSpot::HotSpot(QWidget* parent, bool handCursor) : QWidget(parent) {
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  if (handCursor) setCursor(Qt::PointingHandCursor);
}

void HotSpot::setBounds(int left, int top, int width, int height) {
  bounds_ = QRect(left, top, width, height);
  setGeometry(bounds_);
}

void HotSpot::release(QPoint offset) {
  if (onMouseUp) onMouseUp(offset.x(), offset.y());
}

void HotSpot::mousePressEvent(QMouseEvent* event) { event->accept(); }

void HotSpot::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  release(event->position().toPoint());
}

}  // namespace platform
