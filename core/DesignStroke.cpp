// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DesignStroke.h"

namespace core {

// Flips the field's cell in Pattern in place; the stroke is read first, while the old value still
// stands.
DesignStroke toggleDesignField(GameVariables& game, Field field) {
  game.DesignDirty = 1;
  std::uint8_t& cell = game.Pattern[std::size_t(gridIndex(field))];
  const DesignStroke stroke = cell == 1 ? DesignStroke::Erased : DesignStroke::Painted;
  cell ^= 1;
  return stroke;
}

}  // namespace core
