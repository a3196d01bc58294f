// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An invisible, clickable rectangle on the window: it paints nothing, shows a hand
// cursor and a tooltip, and reports a mouse release with the release point
// relative to its own top-left corner. Because Qt grabs the mouse on press, a
// release elsewhere still arrives here, with negative or too large offsets.
// A key or a tap that stands for a release (FormWindow routes them) calls the
// same handler.

#include <QRect>
#include <QWidget>
#include <functional>

namespace platform {

class HotSpot : public QWidget {
  Q_OBJECT
 public:
  HotSpot(QWidget* parent, bool handCursor);

  // In window coordinates, which keys and taps are routed in; on a window
  // shown larger (FormWindow::viewFactor) the spot covers the same place.
  void setBounds(int left, int top, int width, int height);
  void setBounds(const QRect& bounds);
  QRect bounds() const { return bounds_; }
  void setHint(const QString& hint) { setToolTip(hint); }
  // The letter ('A' to 'Z') that with Strg acts as a release in the middle of
  // this spot while it is shown; 0 for none.
  void setKey(char letter) { key_ = letter; }
  char key() const { return key_; }

  // Called on every release of any mouse button; offsets in window pixels,
  // signed.
  std::function<void(int x, int y)> onMouseUp;

  // A release that did not come from the mouse (a key, a tap), at `offset`
  // from the corner: it reaches the mouse's handler.
  void release(QPoint offset);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent*) override {}

 private:
  QRect bounds_;
  char key_ = 0;
};

}  // namespace platform
