#pragma once
// A window of one colour, such as a backdrop that covers the whole screen.

#include <QBackingStore>
#include <QColor>
#include <QWindow>
#include <functional>

namespace platform {

class SolidColourWindow : public QWindow {
  Q_OBJECT
 public:
  explicit SolidColourWindow(QColor colour);

  // Asked when the window system wants to close the window; false keeps it open.
  std::function<bool()> mayClose;

 signals:
  // The window system's close command closed the window.
  void closed();

 protected:
  void exposeEvent(QExposeEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void paint();

  QColor colour_;
  QBackingStore backingStore_;
};

}  // namespace platform
