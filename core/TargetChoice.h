// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rule that asks for the next number: after every correct click and at
// every round start, either the number the child must click next, or the
// finding that the whole pattern is painted. It neither draws nor plays.

#include <cstdint>

#include "core/GameVariables.h"

namespace core {

struct TargetChoice {
  bool roundComplete = false;
  std::uint8_t target = 0;  // the next number, 1..100, when the round goes on
};

// Ascending order ("Leicht"): the lowest field whose painted entry differs
// from the pattern's. Random order ("Schwer"): when a field is left, two draws
// from the game's generator (row, then column) and the first field left to
// paint at or after the drawn one, wrapping from 100 to 1; no draw when the
// round is complete.
TargetChoice chooseNextTarget(GameVariables& game);

}  // namespace core
