// SPDX-License-Identifier: GPL-3.0-or-later
// The window's show and paint handlers. The screen buffer holds everything the
// window shows apart from the counter labels, so a repaint starts by copying it.

#include "shell/TForm1.h"

namespace shell {

void TForm1::FormShow() {
  if (game_.PatternIsEmpty()) {
    screen_.DrawPlayToolbar();
    return;
  }
  screen_.ClearFieldArea();
  screen_.ShowBuffer();
}

// The toolbar, the painted squares and the score are drawn again over the copy:
// the hot spots' visibility follows the toolbar, and the target panel is left
// out until a number has been announced.
void TForm1::FormPaint() {
  screen_.ShowBuffer();
  if (game_.GameState == core::gsPlay || game_.GameState == core::gsEnded) {
    screen_.DrawPlayToolbar();
    screen_.DrawPainted();
    if (game_.Target != 0) screen_.DrawScorePanel();
  } else if (game_.GameState == core::gsDesign) {
    screen_.DrawDesignToolbar();
  }
}

}  // namespace shell
