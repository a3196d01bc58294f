// Icons are copied over the pristine background with pure black transparent, so
// drawing an icon also erases whatever was on its rectangle before.

#include <QRect>

#include "screen/MessageArea.h"
#include "screen/Screen.h"

namespace screen {

namespace {

struct IconPlace {
  QRect rect;
  platform::Bitmap* source;
};

}  // namespace

void Screen::DrawIcon(bool ToBackground, bool ToBuffer, bool ToWindow, IconKind Kind) {
  const bool ended = game_.GameState == core::gsEnded;
  IconPlace place{QRect(0, 0, 1, 1), nullptr};
  switch (Kind) {
    case ikOpen: place = {QRect(280, 520, 46, 50), &IconOpenBmp}; break;
    case ikDelete:
      place =
          ended ? IconPlace{QRect(355, 520, 48, 50), &IconNewBmp} : IconPlace{QRect(355, 520, 53, 50), &IconDeleteBmp};
      break;
    case ikColor: place = {QRect(439, 520, 62, 50), &IconColorBmp}; break;
    case ikDesign: place = {QRect(624, 520, 60, 50), &IconDesignBmp}; break;
    case ikEnde: place = {QRect(722, 520, 54, 50), &IconEndBmp}; break;
    case ikENeu: place = {QRect(30, 520, 48, 50), &IconNewBmp}; break;
    case ikESave: place = {QRect(107, 520, 54, 50), &IconSaveBmp}; break;
    case ikEOpen: place = {QRect(192, 520, 46, 50), &IconEOpenBmp}; break;
    case ikEColor: place = {QRect(267, 520, 62, 50), &IconEColorBmp}; break;
    case ikEEsc: place = {QRect(600, 520, 48, 50), &IconEDeleteBmp}; break;
    case ikEFertig: place = {QRect(677, 520, 64, 50), &IconOkBmp}; break;
    case ikEPrinter: place = {QRect(367, 520, 52, 50), &IconPrinterBmp}; break;
    case ikPrinter: place = {QRect(439, 520, 52, 50), &IconPrinterBmp}; break;
    case ikSoundOn: place = {QRect(40, 520, 43, 43), &IconSoundOnBmp}; break;
    case ikSoundOff: place = {QRect(40, 520, 40, 40), &IconSoundOffBmp}; break;
    case ikMessageBox: place = {kMessageArea, &MsgScreenBmp}; break;
    default: break;
  }
  const int x = place.rect.x(), y = place.rect.y(), w = place.rect.width(), h = place.rect.height();

  // T: the icon's top-left w x h. Where the file is smaller, the rest stays black
  // and so shows the background.
  platform::Bitmap icon(w, h);
  icon.canvas().image().fill(Qt::black);
  if (place.source) icon.canvas().copyRect(0, 0, w, h, place.source->canvas(), 0, 0);

  // M: white exactly where the icon is pure black.
  platform::Bitmap mask(w, h);
  const core::TColor previousBackground = icon.canvas().backgroundColor();
  icon.canvas().setBackgroundColor(core::clBlack);
  platform::makeMask(mask, icon);
  icon.canvas().setBackgroundColor(previousBackground);

  // W: background AND mask keeps the background under the transparent pixels and
  // clears the rest; XOR with the icon then puts the icon's colours there.
  platform::Bitmap composed(w, h);
  composed.canvas().copyRect(0, 0, w, h, BackgroundBmp.canvas(), x, y);
  composed.canvas().copyRect(0, 0, w, h, mask.canvas(), 0, 0, platform::RasterOp::And);
  composed.canvas().copyRect(0, 0, w, h, icon.canvas(), 0, 0, platform::RasterOp::Xor);

  if (ToBackground) BackgroundBmp.canvas().copyRect(x, y, w, h, composed.canvas(), 0, 0);
  if (ToBuffer) ScreenBmp.canvas().copyRect(x, y, w, h, composed.canvas(), 0, 0);
  if (ToWindow) Canvas().copyRect(x, y, w, h, composed.canvas(), 0, 0);
}

}  // namespace screen
