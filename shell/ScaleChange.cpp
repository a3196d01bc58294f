// SPDX-License-Identifier: GPL-3.0-or-later
// The window's drawing scale changed: the view was filled or given back its own
// size (F11), or the window went to a screen of another scale. The pictures are
// made anew at the new scale and the screen is drawn again as on a show, from
// the game's state. What only the buffer remembers keeps its old pixels,
// enlarged or reduced, until it is next drawn: a message box, the counting
// help and the congratulation in a round, the empty board and the prompt of a
// stopped round, the pattern's name in the designer. Back at the former scale
// the screen is the same to the pixel.

#include "core/RoundRules.h"
#include "screen/Layout.h"
#include "shell/TForm1.h"

namespace shell {

void TForm1::DrawingScaleChanged() {
  // Before start-up has read the pictures: it reads them at the new scale.
  if (game_.PictureDir.isEmpty()) return;
  screen_.MakePicturesAnew(game_.PictureDir, services_.pictures);
  // Not shown yet: the show draws everything.
  if (!window_->isVisible()) return;
  switch (game_.GameState) {
    case core::gsPlay:
    case core::gsEnded: {
      // The repaint draws the board from the painted fields alone, which
      // would take the counting help and the wrong click's red number away.
      // The empty board of a stopped round stays too: whether the name above
      // it reaches into its frame depends on which was drawn last.
      const QImage board = game_.HintsShown || core::roundStopped(game_) ? screen_.BoardInBuffer() : QImage();
      // The repaint leaves the panel's foot and the order lamps as they are
      // and writes over them.
      screen_.ShowBackgroundIn(screen::kBelowLeftPanel);
      FormPaint();
      // Before the first number (a first pattern without fields) the repaint
      // leaves the score panel out, but the round's start drew it all the same.
      if (game_.Target == 0) screen_.DrawScorePanel();
      if (!board.isNull()) screen_.PutBoardInBuffer(board);
      // The repaint writes the panel's texts anew into the buffer, but over
      // the old ones on the window: the window takes the buffer's.
      screen_.ShowBuffer();
      break;
    }
    case core::gsDesign:
      screen_.ShowBuffer();
      // The designer's directions are written anew, not over the old ones.
      screen_.ShowBackgroundIn(screen::kLeftPanel);
      screen_.DrawDesignToolbar();
      for (int number = 1; number <= 100; ++number) {
        const core::Field field = core::fieldOfNumber(number);
        screen_.DrawDesignField(field, game_.Pattern[std::size_t(core::gridIndex(field))] != 0);
      }
      break;
    default:
      screen_.ShowBackground();
      FormShow();
      FormPaint();
      break;
  }
}

}  // namespace shell
