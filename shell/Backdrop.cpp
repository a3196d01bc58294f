#include "shell/Backdrop.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/Color.h"

namespace shell {

Tfrm_Background::Tfrm_Background() : QWidget(nullptr, Qt::FramelessWindowHint) {
  setWindowTitle(QStringLiteral("Kolvex"));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, platform::toQColor(platform::rgb(64, 0, 64)));
  setPalette(colours);
  setAutoFillBackground(true);
  setEnabled(false);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
  move(0, 0);
}

}  // namespace shell
