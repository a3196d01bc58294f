// SPDX-License-Identifier: GPL-3.0-or-later
// How the window is shown: at its own size or filling a screen, and the
// drawing scale that follows from that and from the screen. The game never
// sees either: it draws and clicks in window coordinates, and toWindow and
// toWidget are the only crossing to the widget's pixels.

#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/CounterLabel.h"
#include "platform/DrawingScale.h"
#include "platform/FormWindow.h"
#include "platform/HotSpot.h"
#include "platform/speed/LargeImage.h"

namespace platform {

QPoint FormWindow::toWindow(const QPointF& onWidget) const { return toWindowDistance(onWidget); }

QPoint FormWindow::toWindowDistance(const QPointF& onWidget) const {
  // int() truncates toward zero, as a release left of a hot spot must stay
  // as near to it as it was.
  return QPoint(int(onWidget.x() / viewFactor_), int(onWidget.y() / viewFactor_));
}

QRect FormWindow::toWidget(const QRect& inWindow) const {
  if (viewFactor_ == 1.0) return inWindow;
  const int left = int(std::floor(inWindow.left() * viewFactor_));
  const int top = int(std::floor(inWindow.top() * viewFactor_));
  const int right = int(std::ceil((inWindow.left() + inWindow.width()) * viewFactor_));
  const int bottom = int(std::ceil((inWindow.top() + inWindow.height()) * viewFactor_));
  return QRect(left, top, right - left, bottom - top);
}

QRect FormWindow::shownPicture() const {
  return QRect(QPoint(0, 0), QSize(int(std::lround(windowSize_.width() * viewFactor_)),
                                   int(std::lround(windowSize_.height() * viewFactor_))));
}

void FormWindow::setViewFactor(double factor) {
  if (!(factor > 0)) return;
  const bool scaled = factor != viewFactor_;
  viewFactor_ = factor;
  setFixedSize(shownPicture().size());
  for (HotSpot* spot : findChildren<HotSpot*>(Qt::FindDirectChildrenOnly)) spot->setBounds(spot->bounds());
  for (CounterLabel* label : findChildren<CounterLabel*>(Qt::FindDirectChildrenOnly)) label->fitView(factor);
  if (scaled) followDrawingScale();
  update();
}

// Filled or not, the window is as large as its picture and centred on the
// area; what lies beside it is the backdrop's. A window of the whole screen
// would have Qt and the display server hold and copy the bands beside the
// picture too: on a 16:9 screen a quarter of every frame.
void FormWindow::placeOn(const QRect& screenArea, bool filled) {
  filled_ = filled;
  const double factor =
      filled ? std::min(double(screenArea.height()) / windowSize_.height(), double(screenArea.width()) / windowSize_.width())
             : 1.0;
  setViewFactor(factor);
  move(screenArea.x() + (screenArea.width() - width()) / 2, screenArea.y() + (screenArea.height() - height()) / 2);
}

void FormWindow::followDrawingScale() {
  // Before the window is made, its screen is the one it will be shown on.
  const double ratio = windowHandle() ? devicePixelRatioF() : (screen() ? screen()->devicePixelRatio() : 1.0);
  const int scale = drawingScaleFor(ratio, viewFactor_);
  if (scale == drawingScale_) return;
  drawingScale_ = scale;
  QImage remade = newLargeImage(windowSize_.width() * scale, windowSize_.height() * scale);
  remade.setDevicePixelRatio(scale);
  Canvas(remade).copyRect(0, 0, windowSize_.width(), windowSize_.height(), surface_, 0, 0);
  // swap keeps the canvas bound to the same image object.
  surface_.swap(remade);
  update();
  if (onDrawingScaleChange) onDrawingScaleChange();
}

}  // namespace platform
