#pragma once
// A window of one colour, such as a backdrop that covers the whole screen.
// On X11 the display server fills it from the window's background colour, as
// it does for any newly shown or uncovered part: the program paints nothing
// and keeps no picture the size of the screen (8 MB on a full-HD screen, four
// times that on a 4K one), and showing it costs no time before the windows
// above it can be drawn. Where the display server cannot do that (another
// window system, a visual without true colours) the window paints itself.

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

  // Asked when the window system wants to close the window; false keeps it open.
  std::function<bool()> mayClose;

  // True when the display server fills the window (decided by create()).
  bool filledByDisplayServer() const { return filledByDisplayServer_; }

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

// Asks the X11 display server to fill `window` with `colour` wherever it is
// shown or uncovered. `window` must have been created and not yet shown.
// False when the window is not on X11 or its visual has no direct colours.
bool fillByX11Server(QWindow& window, QColor colour);

}  // namespace platform
