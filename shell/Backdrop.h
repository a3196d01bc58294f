// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dark backdrop that covers the desktop behind the game's window. It takes
// no input, and the game's window is kept above it (FormWindow::stayAbove):
// a click beside the game must not hide the game.

#include "platform/SolidColourWindow.h"

namespace shell {

class Tfrm_Background : public platform::SolidColourWindow {
  Q_OBJECT
 public:
  Tfrm_Background();
};

}  // namespace shell
