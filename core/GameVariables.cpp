// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/GameVariables.h"

#include <algorithm>

namespace core {

// Scans, clears and draws random numbers directly on the shared game state.
bool GameVariables::PatternIsEmpty() const {
  return std::all_of(Pattern.begin(), Pattern.end(), [](std::uint8_t cell) { return cell == 0; });
}

void GameVariables::ClearPainted() { Painted.fill(0); }

void GameVariables::ClearPattern() { Pattern.fill(0); }

int GameVariables::Random(int range) {
  // Unsigned arithmetic wraps at 32 bits: from seed 0, two Random(100) calls give 0, then 3.
  RandSeed = RandSeed * 134775813u + 1u;
  return int((std::uint64_t(RandSeed) * std::uint64_t(std::uint32_t(range))) >> 32);
}

}  // namespace core
