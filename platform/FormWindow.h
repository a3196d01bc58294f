#pragma once
// The main window's surface: a borderless widget that shows an image which the
// game draws on like on a window canvas. Every drawing call asks the widget to
// update the touched rectangle. When the window is shown, the game's show and
// repaint handlers run before it reaches the screen; when the window system
// exposes it later (uncovered, restored) the repaint handler runs, queued
// outside Qt's paint event so that it may itself run a nested event loop.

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
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void watchExposure();
  void requestRepaintHandler();

  QImage surface_;
  Canvas canvas_;
  bool repaintQueued_ = false;
  bool watchingWindow_ = false;
  bool exposedByShow_ = false;  // the expose that follows a show needs no repaint
};

}  // namespace platform
