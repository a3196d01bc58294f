#pragma once
// An invisible, clickable rectangle on the window: it paints nothing, shows a hand
// cursor and a tooltip, and reports a mouse release with the release point
// relative to its own top-left corner. Because Qt grabs the mouse on press, a
// release elsewhere still arrives here, with negative or too large offsets.

#include <QWidget>
#include <functional>

namespace platform {

class HotSpot : public QWidget {
  Q_OBJECT
 public:
  HotSpot(QWidget* parent, bool handCursor);

  void setBounds(int left, int top, int width, int height) { setGeometry(left, top, width, height); }
  void setHint(const QString& hint) { setToolTip(hint); }

  // Called on every release of any mouse button; offsets in pixels, signed.
  std::function<void(int x, int y)> onMouseUp;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent*) override {}
};

}  // namespace platform
