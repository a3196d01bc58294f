#include "platform/FormWindow.h"

#include <QExposeEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace platform {

FormWindow::FormWindow(int width, int height)
    : QWidget(nullptr, Qt::FramelessWindowHint),
      surface_(width, height, QImage::Format_RGB32),
      canvas_(surface_, [this](const QRect& rect) { update(rect); }) {
  surface_.fill(Qt::white);
  setFixedSize(width, height);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

void FormWindow::centreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void FormWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), surface_, event->rect());
  emit painted();
}

void FormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  watchExposure();
  if (onShow) onShow();
}

void FormWindow::watchExposure() {
  if (watchingWindow_ || !windowHandle()) return;
  windowHandle()->installEventFilter(this);
  watchingWindow_ = true;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
    requestRepaintHandler();
  }
  return QWidget::eventFilter(watched, event);
}

void FormWindow::requestRepaintHandler() {
  if (repaintQueued_) return;
  repaintQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    repaintQueued_ = false;
    if (onPaint) onPaint();
  });
}

}  // namespace platform
