#include "platform/HotSpot.h"

#include <QMouseEvent>

namespace platform {

HotSpot::HotSpot(QWidget* parent, bool handCursor) : QWidget(parent) {
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  if (handCursor) setCursor(Qt::PointingHandCursor);
}

void HotSpot::mousePressEvent(QMouseEvent* event) { event->accept(); }

void HotSpot::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (!onMouseUp) return;
  const QPoint at = event->position().toPoint();
  onMouseUp(at.x(), at.y());
}

}  // namespace platform
