// SPDX-License-Identifier: GPL-3.0-or-later
// The controls made as the form was designed.

#include "screen/Controls.h"

#include "core/Color.h"
#include "screen/Layout.h"

namespace screen {

namespace {

platform::CounterLabel* counterOn(QWidget& window, const Counter& place, core::TColor colour) {
  const QRect label = place.label;
  return new platform::CounterLabel(&window, label.x(), label.y(), label.width(), label.height(), colour);
}

}  // namespace

Controls::Controls(QWidget& window) {
  for (const Button& button : kButtons) {
    platform::HotSpot* spot = new platform::HotSpot(&window, true);
    if (!button.visibleAtCreation) spot->hide();
    spots_[button.spot] = spot;
  }
  // The board's hot spot keeps the arrow cursor; its form resource puts it small
  // in the corner until start-up moves it over the hundred-field.
  spots_[Shape1] = new platform::HotSpot(&window, false);
  spots_[Shape1]->setBounds(0, 0, 89, 73);

  counters_[lb_Richtige] = counterOn(window, kRightCounter, core::rgb(209, 255, 196));
  counters_[lb_Fehler] = counterOn(window, kWrongCounter, core::rgb(252, 201, 150));
  counters_[lb_zeit] = counterOn(window, kTimeCounter, core::rgb(191, 191, 255));
}

}  // namespace screen
