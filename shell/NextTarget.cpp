// SPDX-License-Identifier: GPL-3.0-or-later
// The rule of the game: after every correct click and at every round start,
// either announce the number the child must click next, or find that the whole
// pattern is painted and congratulate.

#include "core/RoundRules.h"
#include "screen/PlayerTexts.h"
#include "shell/TForm1.h"

namespace shell {

// The game state knows the box is up from the moment it is drawn.
void TForm1::showMessage(const QString& line1, const QString& line2) {
  screen_.ShowMessageBox(line1, line2);
  core::putUpBox(game_);
}

void TForm1::showCongratulation() {
  showMessage(QString::fromUtf8(screen::texts::kCongratulation[0]),
              QString::fromUtf8(screen::texts::kCongratulation[1]));
}

// The sound, then the number. At the end, ascending order ("Leicht") plays
// the tune before the congratulation; random order ("Schwer") plays it last,
// after the board already shows the end. The random order's generator is
// never seeded, so every run of the program asks the same sequence.
void TForm1::NextTarget() {
  const core::TargetChoice choice = core::advanceRound(game_);
  if (!choice.roundComplete) {
    PlayEffect(efRight);
    screen_.DrawTargetPanel();
    return;
  }
  Timer1.setEnabled(false);
  logEndingRound();
  if (game_.OrderedMode) PlayMusic(QStringLiteral("geschafft.MID"));
  showCongratulation();
  screen_.DrawPlayToolbar();
  if (!game_.OrderedMode) PlayMusic(QStringLiteral("geschafft.mid"));
}

}  // namespace shell
