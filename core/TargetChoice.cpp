// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TargetChoice.h"

#include <optional>

namespace core {

namespace {

// Painted holds 0 or a copy of the Pattern entry (every round starts cleared,
// a correct click copies the entry), so an entry that differs marks a pattern
// field not painted yet.
bool differsFromPattern(const GameVariables& game, Field field) {
  const auto index = std::size_t(gridIndex(field));
  return game.Painted[index] != game.Pattern[index];
}

bool isLeftToPaint(const GameVariables& game, Field field) {
  return game.Pattern[std::size_t(gridIndex(field))] != 0 && differsFromPattern(game, field);
}

// Number order: along the row, then down; after field 100 comes field 1.
Field followingField(Field field) {
  if (field.column < 9) return Field{field.column + 1, field.row};
  if (field.row < 9) return Field{0, field.row + 1};
  return Field{0, 0};
}

std::optional<Field> lowestDifferingField(const GameVariables& game) {
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 10; ++column)
      if (differsFromPattern(game, Field{column, row})) return Field{column, row};
  return std::nullopt;
}

// The first field left to paint at or after `start`, wrapping from 100 to 1.
// Callers have found a field left, so one lap of the board always reaches one.
Field firstLeftToPaintFrom(const GameVariables& game, Field start) {
  Field field = start;
  for (int step = 0; step < 100 && !isLeftToPaint(game, field); ++step) field = followingField(field);
  return field;
}

TargetChoice announce(Field field) { return TargetChoice{false, std::uint8_t(fieldNumber(field))}; }

}  // namespace

TargetChoice chooseNextTarget(GameVariables& game) {
  if (game.OrderedMode) {
    const std::optional<Field> next = lowestDifferingField(game);
    return next ? announce(*next) : TargetChoice{true, 0};
  }
  if (!lowestDifferingField(game)) return TargetChoice{true, 0};
  const int row = game.Random(10);
  const int column = game.Random(10);
  return announce(firstLeftToPaintFrom(game, Field{column, row}));
}

}  // namespace core
