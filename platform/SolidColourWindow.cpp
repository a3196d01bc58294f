#include "platform/SolidColourWindow.h"

#include <QCloseEvent>
#include <QPainter>

namespace platform {

SolidColourWindow::SolidColourWindow(QColor colour) : colour_(colour), backingStore_(this) {}

void SolidColourWindow::exposeEvent(QExposeEvent*) {
  if (isExposed()) paint();
}

void SolidColourWindow::resizeEvent(QResizeEvent*) {
  if (isExposed()) paint();
}

void SolidColourWindow::closeEvent(QCloseEvent* event) {
  if (mayClose && !mayClose()) {
    event->ignore();
    return;
  }
  QWindow::closeEvent(event);
  if (event->isAccepted()) emit closed();
}

void SolidColourWindow::paint() {
  const QRect area(QPoint(0, 0), size());
  backingStore_.resize(area.size());
  backingStore_.beginPaint(area);
  {
    QPainter painter(backingStore_.paintDevice());
    painter.fillRect(area, colour_);
  }
  backingStore_.endPaint();
  backingStore_.flush(area);
}

}  // namespace platform
