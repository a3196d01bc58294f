// SPDX-License-Identifier: GPL-3.0-or-later
// Icons are copied over the pristine background with pure black transparent, so
// drawing an icon also erases whatever was on its rectangle before.

#include <QRect>

#include "screen/Layout.h"
#include "screen/Screen.h"

namespace screen {

namespace {

struct IconPlace {
  QRect rect;
  platform::Bitmap* source;
};

// An icon of the toolbars stands at its button's top-left corner, the message
// box on its area; a kind without a place paints one pixel of background.
QPoint iconCorner(IconKind kind) {
  if (kind == ikMessageBox) return kMessageArea.topLeft();
  for (const Button& button : kButtons)
    if (button.icon == kind || button.iconWhenSoundOff == kind) return button.hotSpot.topLeft();
  return {};
}

}  // namespace

void Screen::DrawIcon(bool ToBackground, bool ToBuffer, bool ToWindow, IconKind Kind) {
  const bool ended = game_.GameState == core::gsEnded;
  IconPlace place{QRect(0, 0, 1, 1), nullptr};
  for (const IconLook& look : kIconLooks) {
    if (look.kind != Kind) continue;
    if (ended && look.pictureWhenEnded)
      place = {QRect(iconCorner(Kind), look.sizeWhenEnded), &(pictures_.*look.pictureWhenEnded)};
    else
      place = {QRect(iconCorner(Kind), look.size), &(pictures_.*look.picture)};
  }
  const int x = place.rect.x(), y = place.rect.y(), w = place.rect.width(), h = place.rect.height();

  // T: the icon's top-left w x h. Where the file is smaller, the rest stays black
  // and so shows the background.
  platform::Bitmap icon(w, h, scale());
  icon.canvas().image().fill(Qt::black);
  if (place.source) icon.canvas().copyRect(0, 0, w, h, place.source->canvas(), 0, 0);

  // M: white exactly where the icon is pure black.
  platform::Bitmap mask(w, h, scale());
  const core::TColor previousBackground = icon.canvas().backgroundColor();
  icon.canvas().setBackgroundColor(core::clBlack);
  platform::makeMask(mask, icon);
  icon.canvas().setBackgroundColor(previousBackground);

  // W: background AND mask keeps the background under the transparent pixels and
  // clears the rest; XOR with the icon then puts the icon's colours there.
  platform::Bitmap composed(w, h, scale());
  composed.canvas().copyRect(0, 0, w, h, pictures_.BackgroundBmp.canvas(), x, y);
  composed.canvas().copyRect(0, 0, w, h, mask.canvas(), 0, 0, platform::RasterOp::And);
  composed.canvas().copyRect(0, 0, w, h, icon.canvas(), 0, 0, platform::RasterOp::Xor);

  if (ToBackground) pictures_.BackgroundBmp.canvas().copyRect(x, y, w, h, composed.canvas(), 0, 0);
  if (ToBuffer) pictures_.ScreenBmp.canvas().copyRect(x, y, w, h, composed.canvas(), 0, 0);
  if (ToWindow) Canvas().copyRect(x, y, w, h, composed.canvas(), 0, 0);
}

}  // namespace screen
