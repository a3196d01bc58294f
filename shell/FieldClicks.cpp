// SPDX-License-Identifier: GPL-3.0-or-later
// A release on the hundred-field: the child's only way to act on the board.
// What it means depends on the state of the window; in play it is judged
// against the announced number.

#include "core/ReleaseJudgement.h"
#include "core/RoundRules.h"
#include "screen/PlayerTexts.h"
#include "shell/TForm1.h"

namespace shell {

namespace {

using namespace screen::texts;
QString text(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

// A finished or stopped round starts over with the same pattern, wherever the
// button was released.
void TForm1::restartEndedRound() {
  // The box is wiped by the fresh screen below, not restored from under it.
  core::leaveEndedRound(game_);
  PlayMusic(QStringLiteral("start.mid"));
  startRoundWithCurrentPattern();
  drawNameLine();
  screen_.DrawPlayToolbar();
}

void TForm1::judgeClick(core::Field field) {
  // The clock runs from the first release of a round, correct or wrong.
  if (!Timer1.enabled()) Timer1.setEnabled(true);
  // Whatever the previous release put up goes before this one is judged.
  const core::ReleaseClearance cleared = core::clearBeforeRelease(game_);
  if (cleared.removeBox) screen_.RemoveMessageBox();
  // Redrawing the board from the painted grid wipes the hint numbers and the
  // red number of the wrong click.
  if (cleared.wipeHints) screen_.DrawPainted();

  const core::ReleaseJudgement judged = core::judgeRelease(game_, field);
  if (judged.correct) {
    screen_.PaintField(field);
    screen_.ShowCounterValues();
    if (judged.showScore) screen_.ShowScore();
    // Target is still the number just painted.
    screen_.DrawNumber(game_.Target, core::clGray);
    NextTarget();
    return;
  }
  // Wrong clicks only count at first; when they pile up the child is told which
  // number was clicked and which is wanted, and then shown where the numbers are.
  PlayEffect(efWrong);
  screen_.ShowCounterValues();
  if (judged.showMessage)
    showMessage(text(kWrongClickBefore) + QString::number(judged.clicked) + text(kExclamation),
                text(kWantedBefore) + QString::number(game_.Target) + text(kExclamation));
  if (judged.showHints) {
    screen_.DrawNumber(std::uint8_t(judged.clicked), core::clRed);
    screen_.RevealHints();
  } else {
    // With hints on the board, this redraw would wipe them at once.
    screen_.DrawPainted();
  }
}

// X, Y: the release point relative to the board hot spot's top-left corner, in
// pixels; outside the hot spot when the button was pressed on it and released
// elsewhere. Any mouse button counts the same.
void TForm1::Shape1MouseUp(int X, int Y) {
  if (game_.GameState == core::gsChoose && game_.PatternIsEmpty()) {
    sh_OpenMouseUp();
    return;
  }
  if (game_.GameState == core::gsEnded) {
    restartEndedRound();
    return;
  }
  const std::optional<core::Field> field = core::fieldAtOffset(X, Y);
  if (!field) return;
  if (game_.GameState != core::gsPlay) {
    DesignToggle(*field);
    return;
  }
  judgeClick(*field);
}

}  // namespace shell
