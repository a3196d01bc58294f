// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window of one colour, such as a backdrop that covers the whole screen. On
// X11 the display server fills it (platform/speed/X11WindowFill.h); where it
// cannot (another window system, a visual without true colours) the window
// paints itself.

#include <QBackingStore>
#include <QColor>
#include <QWindow>
#include <functional>
#include <memory>

namespace platform {

class SolidColourWindow : public QWindow {
  Q_OBJECT
 public:
  explicit SolidColourWindow(QColor colour);
  const QColor& colour() const { return colour_; }

  // Asked when the window system wants to close the window; false keeps it open.
  std::function<bool()> mayClose;

 signals:
  // The window system's close command closed the window.
  void closed();

 protected:
  void exposeEvent(QExposeEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void paint();

  QColor colour_;
  bool filledByDisplayServer_ = false;
  std::unique_ptr<QBackingStore> backingStore_;  // only when painting itself
};

}  // namespace platform
