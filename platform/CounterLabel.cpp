// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CounterLabel.h"

#include <algorithm>
#include <cmath>

#include "platform/FormWindow.h"

namespace platform {

// Shows a counter as a label that starts hidden and lets mouse events through. Its rectangle is
// kept in window coordinates, and fitView derives position, size and font from that each time, so
// repeated rescaling adds up no rounding errors.
CounterLabel::CounterLabel(QWidget* parent, int left, int top, int width, int height, TColor background)
    : QLabel(parent), inWindow_(left, top, width, height) {
  setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, toQColor(background));
  colours.setColor(QPalette::WindowText, Qt::black);
  setPalette(colours);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  const auto* window = qobject_cast<const FormWindow*>(parent);
  fitView(window ? window->viewFactor() : 1.0);
  hide();
}

void CounterLabel::fitView(double factor) {
  const auto* window = qobject_cast<const FormWindow*>(parentWidget());
  const QRect place = window ? window->toWidget(inWindow_) : inWindow_;
  setFixedSize(place.size());
  move(place.topLeft());
  QFont face(QStringLiteral("Arial"));
  // Rounded to the nearest pixel: factor 1.5 gives 36. The floor of 1 keeps the size valid for
  // setPixelSize, which needs more than zero.
  face.setPixelSize(std::max(1, int(std::lround(24 * factor))));
  setFont(face);
}

}  // namespace platform
