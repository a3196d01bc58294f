// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's surface: a borderless widget that shows an image which the
// game draws on like on a window canvas. Every drawing call asks the widget to
// update the touched rectangle. The image lives as long as the window, so
// whatever the window system uncovers (a tooltip gone, a window moved away, a
// restore from minimised) is painted from it alone and looks as before; the
// game's show and repaint handlers run only when the program shows the window,
// before it reaches the screen.
//
// Keys and taps reach the hot spots through the window (FormWindowInput.cpp),
// and a keyboard frame is drawn over the picture, never into it.
//
// The game works in the window's own coordinates (800 x 600) whatever the
// window's size on the screen: shown filled, the window is `viewFactor` times
// as large, and its picture, hot spots and labels with it (FormWindowView.cpp).
// The picture is made at the drawing scale that the screen and the view
// factor ask for (platform/DrawingScale.h).

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/Canvas.h"

class QPainter;
class QTouchEvent;

namespace platform {

class HotSpot;

// The keys that move the keyboard frame, and the one that acts where it stands
// (Enter or Space).
enum class FrameKey { Left, Right, Up, Down, Press };

class FormWindow : public QWidget {
  Q_OBJECT
 public:
  FormWindow(int width, int height);

  Canvas& canvas() { return canvas_; }
  const QImage& surface() const { return surface_; }
  // The window's own size, in the coordinates the game draws and clicks in.
  QSize windowSize() const { return windowSize_; }
  int drawingScale() const { return drawingScale_; }
  double viewFactor() const { return viewFactor_; }

  // Shown `factor` times its own size (1: as designed).
  void setViewFactor(double factor);
  // Centred on `screenArea`: filled, as high as the area (or as wide, where
  // that is narrower), proportions kept; not filled, at its own size.
  void placeOn(const QRect& screenArea, bool filled);
  bool isFilled() const { return filled_; }
  // Where the picture is shown, in the widget's pixels: the whole widget.
  QRect shownPicture() const;

  // The one place where the widget's pixels and the window coordinates the
  // game works in meet: widget points divided by the view factor and
  // truncated toward zero (also for points left of or above the widget);
  // window rectangles multiplied, to the widget pixels
  // they touch. toWindowDistance divides a distance (such as a release's
  // offset from a hot spot's corner) alone.
  QPoint toWindow(const QPointF& onWidget) const;
  QPoint toWindowDistance(const QPointF& onWidget) const;
  QRect toWidget(const QRect& inWindow) const;

  // Run when the program shows the window (not when the window system maps
  // it again after it was minimised: that is only repainted).
  std::function<void()> onShow;
  std::function<void()> onPaint;
  // Asked when the window system wants to close the window; false keeps it open.
  std::function<bool()> mayClose;
  // An arrow key, Enter or Space, pressed without Strg, Alt or Shift.
  std::function<void(FrameKey)> onFrameKey;
  // F11, pressed without Strg, Alt or Shift.
  std::function<void()> onViewKey;
  // The window went to another screen; run before its drawing scale follows.
  std::function<void()> onScreenChange;
  // The drawing scale changed and the surface with it (its content enlarged
  // or reduced): the pictures are to be made anew and the screen drawn again.
  std::function<void()> onDrawingScaleChange;

  // The keyboard frame around `area` (window coordinates), over the picture;
  // moving the mouse or touching the screen hides it again.
  void showKeyboardFrame(const QRect& area);
  void hideKeyboardFrame();
  const std::optional<QRect>& keyboardFrame() const { return keyboardFrame_; }

  // Keeps this window above `below` the way a dialog stays above its parent:
  // window managers raise a window that is clicked, and would otherwise let
  // a click on `below` hide this one. Call before either is shown.
  void stayAbove(QWindow& below);

 signals:
  // The surface was painted onto the window.
  void painted();
  // The window system's close command closed the window.
  void closed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void childEvent(QChildEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Makes the surface at the drawing scale the screen and the view factor
  // ask for, when that changed.
  void followDrawingScale();

  void touch(QTouchEvent& event);
  // The shown hot spot at `inWindow`, the topmost where they overlap.
  HotSpot* hotSpotAt(QPoint inWindow) const;
  HotSpot* hotSpotWithKey(char letter) const;
  void paintKeyboardFrame(QPainter& painter) const;

  QSize windowSize_;
  int drawingScale_ = 1;
  double viewFactor_ = 1.0;
  bool filled_ = false;
  bool followsScreens_ = false;
  QImage surface_;
  Canvas canvas_;
  std::optional<QRect> keyboardFrame_;
  QPoint pointerAtFrame_;  // where the mouse rested when the frame came up, on the screen
  // The tap under way: its finger (the first of the touch) and the hot spot it came down on.
  std::optional<int> tapFinger_;
  QPointer<HotSpot> tapped_;
  // Where the screen was last touched, until the mouse moves away from there:
  // the pointer the touch left behind opens no tooltip meanwhile.
  std::optional<QPoint> touchedAt_;
};

}  // namespace platform
