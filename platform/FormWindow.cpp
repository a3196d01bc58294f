#include "platform/FormWindow.h"

#include <QCloseEvent>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "platform/LargeImage.h"

namespace platform {

FormWindow::FormWindow(int width, int height)
    : QWidget(nullptr, Qt::FramelessWindowHint),
      surface_(newLargeImage(width, height, 0xFFFFFFFFu)),
      canvas_(surface_, [this](const QRect& rect) { update(rect); }) {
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
  emit painted();
}

void FormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window system sends a show event of its own when it maps the window
  // again (restored after being minimised): that is an uncovering, repainted
  // on the expose that comes with it, not the window being shown.
  if (event->spontaneous()) return;
  watchExposure();
  if (onShow) onShow();
  // The window system exposes a window as it is shown. Its picture is made
  // now, so that the first frame on screen is already complete; repainting
  // only after that expose would first show the surface as the show handler
  // left it (the start screen's toolbar on white) and then everything again.
  if (onPaint) onPaint();
  exposedByShow_ = true;
}

void FormWindow::watchExposure() {
  if (watchingWindow_ || !windowHandle()) return;
  windowHandle()->installEventFilter(this);
  watchingWindow_ = true;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
    if (!std::exchange(exposedByShow_, false)) requestRepaintHandler();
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
