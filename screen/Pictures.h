// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures the screen draws with: the buffer, the pristine background,
// what lies under the message box, and the icons. Only the screen draws on
// them; whoever else holds them holds them to look.

#include "platform/Bitmap.h"

namespace screen {

struct Pictures {
  // Everything the window shows apart from the counter labels.
  platform::Bitmap ScreenBmp;
  platform::Bitmap BackgroundBmp;
  platform::Bitmap UnderMessageBmp;
  platform::Bitmap IconOpenBmp;
  platform::Bitmap IconDeleteBmp;
  platform::Bitmap IconColorBmp;
  platform::Bitmap IconDesignBmp;
  platform::Bitmap IconEndBmp;
  platform::Bitmap IconNewBmp;
  platform::Bitmap IconSaveBmp;
  platform::Bitmap IconEOpenBmp;
  platform::Bitmap IconEColorBmp;
  platform::Bitmap IconEDeleteBmp;
  platform::Bitmap IconOkBmp;
  platform::Bitmap IconPrinterBmp;
  platform::Bitmap IconSoundOnBmp;
  platform::Bitmap IconSoundOffBmp;
  platform::Bitmap MsgScreenBmp;
  platform::Bitmap IconWorksheetBmp;
  platform::Bitmap IconLogBmp;
};

}  // namespace screen
