// SPDX-License-Identifier: GPL-3.0-or-later
// The hot spots: where the toolbar's invisible buttons and the board's lie,
// what they say on hover, which key acts on them and whom a release reaches.

#include "screen/Layout.h"
#include "screen/Screen.h"

namespace screen {

void Screen::PlaceHotSpots() {
  for (const Button& button : kButtons) {
    platform::HotSpot* spot = controls_.spot(button.spot);
    spot->setBounds(button.hotSpot.x(), button.hotSpot.y(), button.hotSpot.width(), button.hotSpot.height());
    spot->setHint(QString::fromUtf8(button.hint) + QString::fromUtf8(texts::kKeyBefore) + QLatin1Char(button.key) +
                  QString::fromUtf8(texts::kKeyAfter));
    spot->setKey(button.key);
  }
}

void Screen::onRelease(SpotName spot, std::function<void(int x, int y)> handler) {
  controls_.spot(spot)->onMouseUp = std::move(handler);
}

void Screen::placeBoardSpotOverBoard() { controls_.spot(Shape1)->setBounds(kBoard); }

void Screen::releaseBoardAt(QPoint offset) { controls_.spot(Shape1)->release(offset); }

}  // namespace screen
