// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ReleaseJudgement.h"

namespace core {

// Works on the game state alone and hands back flags, from which a caller can tell what to draw.
ReleaseClearance clearBeforeRelease(GameVariables& game) {
  // Both flags are read before they are zeroed; afterwards the answer would be lost.
  const ReleaseClearance clearance{game.MessageShown != 0, game.HintsShown != 0};
  game.MessageShown = 0;
  game.HintsShown = 0;
  return clearance;
}

ReleaseJudgement judgeRelease(GameVariables& game, Field field) {
  const int clicked = fieldNumber(field);
  if (clicked == game.Target) {
    const auto index = std::size_t(gridIndex(field));
    game.Painted[index] = game.Pattern[index];
    ++game.Correct;
    game.WrongStreak = 0;
    return ReleaseJudgement{true, clicked, false, false, !game.OrderedMode};
  }
  ++game.Errors;
  ++game.WrongStreak;
  game.WrongClicks.push_back(WrongClick{clicked, game.Target});
  // The streak already includes this click: at 3 only the message is due, at 4 the hints as well.
  const ReleaseJudgement judged{false, clicked, game.WrongStreak >= kStreakForMessage,
                                game.WrongStreak >= kStreakForHints, false};
  if (judged.showHints) game.HintsShown = 1;
  return judged;
}

}  // namespace core
