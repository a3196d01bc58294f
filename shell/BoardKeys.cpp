// SPDX-License-Identifier: GPL-3.0-or-later
// The board by keyboard: a frame that the arrows move from field to field, and
// Enter or Space as a release on the framed field. The release goes to the
// board hot spot's own handler, so the keys play, restart and draw exactly as
// the mouse does.

#include "screen/Layout.h"
#include "shell/TForm1.h"

namespace shell {

void TForm1::BoardKeyDown(platform::FrameKey key) {
  switch (key) {
    case platform::FrameKey::Left: framed_ = core::stepOnBoard(framed_, -1, 0); break;
    case platform::FrameKey::Right: framed_ = core::stepOnBoard(framed_, 1, 0); break;
    case platform::FrameKey::Up: framed_ = core::stepOnBoard(framed_, 0, -1); break;
    case platform::FrameKey::Down: framed_ = core::stepOnBoard(framed_, 0, 1); break;
    case platform::FrameKey::Press: break;
  }
  screen_.ShowKeyboardFrame(framed_);
  if (key == platform::FrameKey::Press)
    screen_.releaseBoardAt(screen::fieldCell(framed_).center() - screen::kBoard.topLeft());
}

// A new round and the designer start with the frame on field 1; it stays
// hidden until a key is used, so a child playing by mouse never sees it.
void TForm1::resetKeyboardFrame() {
  framed_ = core::Field{0, 0};
  screen_.HideKeyboardFrame();
}

}  // namespace shell
