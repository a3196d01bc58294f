#include "platform/CounterLabel.h"

namespace platform {

CounterLabel::CounterLabel(QWidget* parent, int left, int top, int width, int height, TColor background)
    : QLabel(parent) {
  setGeometry(left, top, width, height);
  setFixedSize(width, height);
  setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, toQColor(background));
  colours.setColor(QPalette::WindowText, Qt::black);
  setPalette(colours);
  QFont face(QStringLiteral("Arial"));
  face.setPixelSize(24);
  setFont(face);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

}  // namespace platform
