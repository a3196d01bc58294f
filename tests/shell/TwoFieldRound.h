// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The round of the round log's tests: a pattern of two fields, 12 then 21 in
// ascending order, and a release on a field by its number.

#include <array>

#include "core/Field.h"
#include "tests/support/TestGame.h"

namespace round_log_testing {

constexpr std::array<const char*, 10> kTwoFields{"..........", ".#........", "#.........", "..........",
                                                 "..........", "..........", "..........", "..........",
                                                 "..........", ".........."};

inline void releaseOn(testing_support::TestGame& game, int number) {
  const core::Field field = core::fieldOfNumber(number);
  game.form().Shape1MouseUp(field.column * core::kCellSize + 20, field.row * core::kCellSize + 20);
}

}  // namespace round_log_testing
