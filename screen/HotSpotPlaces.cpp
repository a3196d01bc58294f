// Where the toolbar's invisible buttons lie, what they say on hover and which
// key acts on them.

#include "screen/Layout.h"
#include "screen/Screen.h"

namespace screen {

void Screen::PlaceHotSpots() {
  for (const Button& button : kButtons) {
    platform::HotSpot* spot = this->*button.spot;
    spot->setBounds(button.hotSpot.x(), button.hotSpot.y(), button.hotSpot.width(), button.hotSpot.height());
    spot->setHint(QString::fromUtf8(button.hint) + QString::fromUtf8(texts::kKeyBefore) + QLatin1Char(button.key) +
                  QString::fromUtf8(texts::kKeyAfter));
    spot->setKey(button.key);
  }
}

}  // namespace screen
