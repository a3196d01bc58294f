// Where the toolbar's invisible buttons lie and what they say on hover.

#include "screen/Layout.h"
#include "screen/Screen.h"

namespace screen {

void Screen::PlaceHotSpots() {
  for (const Button& button : kButtons) {
    platform::HotSpot* spot = this->*button.spot;
    spot->setBounds(button.hotSpot.x(), button.hotSpot.y(), button.hotSpot.width(), button.hotSpot.height());
    spot->setHint(QString::fromUtf8(button.hint));
  }
}

}  // namespace screen
