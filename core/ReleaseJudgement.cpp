#include "core/ReleaseJudgement.h"

namespace core {

ReleaseJudgement judgeRelease(GameVariables& game, Field field) {
  const int clicked = fieldNumber(field);
  if (clicked == game.Target) {
    const auto index = std::size_t(gridIndex(field));
    game.Painted[index] = game.Pattern[index];
    ++game.Correct;
    game.WrongStreak = 0;
    return ReleaseJudgement{true, clicked, false, false};
  }
  ++game.Errors;
  ++game.WrongStreak;
  return ReleaseJudgement{false, clicked, game.WrongStreak >= kStreakForMessage, game.WrongStreak >= kStreakForHints};
}

}  // namespace core
