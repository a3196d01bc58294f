// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rule that judges a release on a field of the board during a round: the
// announced number is right, any other field wrong, and wrong clicks in a row
// bring first the message box and then the hints. It counts, and paints the
// field in the painted grid, but neither draws nor plays.

#include "core/Field.h"
#include "core/GameVariables.h"

namespace core {

// The wrong clicks in a row from which the child gets the message box, and
// from which the board shows the numbers as hints.
constexpr int kStreakForMessage = 3;
constexpr int kStreakForHints = 4;

// What the previous release left on the screen goes before the next one is
// judged: its message box, and the hint numbers with the red number.
struct ReleaseClearance {
  bool removeBox = false;
  bool wipeHints = false;
};

// The box and the hints are down from here on; says which were up.
ReleaseClearance clearBeforeRelease(GameVariables& game);

struct ReleaseJudgement {
  bool correct = false;
  int clicked = 0;           // the number of the field released on, 1..100
  bool showMessage = false;  // "Falsch! Das war …" with the wanted number
  bool showHints = false;    // the clicked number in red and the numbers up to the wanted one
  // Random order ("Schwer") makes the score part of the game: the counters
  // show from the first correct click even when the score is kept hidden.
  bool showScore = false;
};

// A correct release copies the field's pattern entry into Painted, counts in
// Correct and ends the streak of wrong clicks; a wrong one counts in Errors
// and in WrongStreak, and is kept with the wanted number in WrongClicks, and
// from the fourth in a row the hints are up.
ReleaseJudgement judgeRelease(GameVariables& game, Field field);

}  // namespace core
