// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClockTick.h"

namespace core {

// Checks the state before counting, so a refused tick leaves Seconds unchanged.
bool countSecond(GameVariables& game) {
  if (game.GameState != gsPlay) return false;
  ++game.Seconds;
  return true;
}

}  // namespace core
