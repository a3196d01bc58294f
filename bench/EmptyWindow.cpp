// The floor for the start-up figure: a Qt 6 program that shows nothing but an
// empty 800 x 600 window, frameless and centred like the game's, filled with
// one colour so that a probe can see when its first frame is on screen.

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window(nullptr, Qt::FramelessWindowHint);
  window.setWindowTitle(QStringLiteral("Leer"));
  window.setFixedSize(800, 600);
  QPalette colours = window.palette();
  colours.setColor(QPalette::Window, QColor(0, 128, 255));
  window.setPalette(colours);
  window.setAutoFillBackground(true);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    window.move(area.x() + (area.width() - 800) / 2, area.y() + (area.height() - 600) / 2);
  }
  window.show();
  return app.exec();
}
