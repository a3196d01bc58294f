#pragma once
// The main window's surface: a borderless widget that shows an image which the
// game draws on like on a window canvas. Every drawing call asks the widget to
// update the touched rectangle. The image lives as long as the window, so
// whatever the window system uncovers (a tooltip gone, a window moved away, a
// restore from minimised) is painted from it alone and looks as before; the
// game's show and repaint handlers run only when the program shows the window,
// before it reaches the screen.

#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/Canvas.h"

namespace platform {

class FormWindow : public QWidget {
  Q_OBJECT
 public:
  FormWindow(int width, int height);

  Canvas& canvas() { return canvas_; }
  const QImage& surface() const { return surface_; }

  // Run when the program shows the window (not when the window system maps
  // it again after it was minimised: that is only repainted).
  std::function<void()> onShow;
  std::function<void()> onPaint;
  // Asked when the window system wants to close the window; false keeps it open.
  std::function<bool()> mayClose;

  // Places the window centred on the primary screen.
  void centreOnScreen();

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

 private:
  QImage surface_;
  Canvas canvas_;
};

}  // namespace platform
