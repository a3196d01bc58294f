// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the start-up figure: a Qt 6 program that shows nothing but an
// empty 800 x 600 window, frameless and centred like the game's, filled with
// one colour so that a probe can see when its first frame is on screen.
//
//   kolvex_empty_window             the empty window
//   kolvex_empty_window --caption   the same window with one word written on
//                                   it, in the font of the game's captions: what
//                                   drawing the first text costs any Qt program

#include <QApplication>
#include <QGuiApplication>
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

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 128, 255));
    if (!withCaption_) return;
    painter.setFont(QFont(QStringLiteral("Arial"), 12));
    painter.drawText(40, 70, QStringLiteral("Sound"));
  }

 private:
  bool withCaption_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Window window(argc > 1 && std::strcmp(argv[1], "--caption") == 0);
  window.setWindowTitle(QStringLiteral("Leer"));
  window.setFixedSize(800, 600);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    window.move(area.x() + (area.width() - 800) / 2, area.y() + (area.height() - 600) / 2);
  }
  window.show();
  return app.exec();
}
