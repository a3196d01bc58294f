// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole order of a round, worked out in advance: the numbers the game asks
// one after the other when the child clicks every one at once. A worksheet
// lists its numbers in this order, so that the sheet and a round on screen
// started from the same generator state ask the same numbers in the same order.

#include <cstdint>
#include <vector>

#include "core/Field.h"

namespace core {

struct RoundOrder {
  std::vector<int> asked;                  // every field of the pattern once
  std::uint32_t generatorStateAfter = 0;  // where the round leaves the generator
};

// The numbers of `pattern` as the next-number rule asks them in a round that
// starts with nothing painted: ascending ("Leicht") or in the changing order
// ("Schwer") drawn from the game's generator, starting in the state
// `generatorState` (0 is the state of a freshly started game).
RoundOrder roundOrder(const Grid& pattern, bool ascending, std::uint32_t generatorState);

// The changing order of the `round`-th round (from 1) of `pattern` since the
// game started, each round before it played to the end in the changing order:
// round 1 is a fresh game's first "Schwer" round.
std::vector<int> changingOrderOfRound(const Grid& pattern, int round);

}  // namespace core
