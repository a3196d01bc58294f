// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RoundOrder.h"

#include "core/GameVariables.h"
#include "core/TargetChoice.h"

namespace core {

RoundOrder roundOrder(const Grid& pattern, bool ascending, std::uint32_t generatorState) {
  // The round as the game plays it, on a state of its own: each asked field
  // painted as a correct click paints it, until the rule finds the round complete.
  GameVariables round;
  round.Pattern = pattern;
  round.OrderedMode = ascending ? 1 : 0;
  round.RandSeed = generatorState;
  RoundOrder order;
  for (TargetChoice choice = chooseNextTarget(round); !choice.roundComplete; choice = chooseNextTarget(round)) {
    order.asked.push_back(choice.target);
    const auto index = std::size_t(gridIndex(fieldOfNumber(choice.target)));
    round.Painted[index] = round.Pattern[index];
  }
  order.generatorStateAfter = round.RandSeed;
  return order;
}

std::vector<int> changingOrderOfRound(const Grid& pattern, int round) {
  std::uint32_t state = 0;
  for (int before = 1; before < round; ++before) state = roundOrder(pattern, false, state).generatorStateAfter;
  return roundOrder(pattern, false, state).asked;
}

}  // namespace core
