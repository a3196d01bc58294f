// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the start-up figure: a Qt 6 program that shows nothing but an
// empty 800 x 600 window, frameless and centred like the game's, filled with
// one colour so that a probe can see when its first frame is on screen.
//
//   kolvex_empty_window             the empty window
//   kolvex_empty_window --caption   the same window with one word written on
//                                   it, in the font of the game's captions: what
//                                   drawing the first text costs any Qt program
//   kolvex_empty_window --filled    the empty window as large as the game's
//                                   filled picture (as high as the screen, or
//                                   as wide, proportions kept), centred: what
//                                   showing that many pixels costs any Qt program
//
// F11 switches between the two sizes, as it switches the game's view: what
// showing a frame of the other size costs any Qt program.

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <cstring>

namespace {

class Window : public QWidget {
 public:
  explicit Window(bool withCaption) : QWidget(nullptr, Qt::FramelessWindowHint), withCaption_(withCaption) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  // 800 x 600, or as large as the game's filled picture; centred on the screen.
  void place(bool filled) {
    filled_ = filled;
    QSize size(800, 600);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->geometry();
      if (filled) size.scale(area.size(), Qt::KeepAspectRatio);
      move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
    }
    setFixedSize(size);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_F11)
      place(!filled_);
    else
      QWidget::keyPressEvent(event);
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 128, 255));
    if (!withCaption_) return;
    painter.setFont(QFont(QStringLiteral("Arial"), 12));
    painter.drawText(40, 70, QStringLiteral("Sound"));
  }

 private:
  bool withCaption_;
  bool filled_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool filled = argc > 1 && std::strcmp(argv[1], "--filled") == 0;
  Window window(argc > 1 && std::strcmp(argv[1], "--caption") == 0);
  window.setWindowTitle(QStringLiteral("Leer"));
  window.place(filled);
  window.show();
  // As the game does: the keys come to the window wherever the pointer rests.
  window.activateWindow();
  return app.exec();
}
