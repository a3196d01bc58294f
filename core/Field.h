// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the hundred-field is addressed. A field has a column c and a row r, each
// 0..9; its number is r * 10 + c + 1 (1..100, row by row). Grids hold one byte per
// field at index c * 10 + r (column by column, as in the pattern file). On the
// window the field's 37 x 37 square has its top-left pixel at (342 + 40c, 62 + 40r);
// the board's hot spot covers (340, 60) with 400 x 400, one 40 x 40 cell per field.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace core {

using Grid = std::array<std::uint8_t, 100>;

struct Field {
  int column;
  int row;
  bool operator==(const Field&) const = default;
};

constexpr int fieldNumber(Field f) { return f.row * 10 + f.column + 1; }
constexpr int gridIndex(Field f) { return f.column * 10 + f.row; }
constexpr Field fieldOfNumber(int n) { return Field{(n - 1) % 10, (n - 1) / 10}; }

constexpr int kBoardLeft = 340;
constexpr int kBoardTop = 60;
constexpr int kBoardSize = 400;
constexpr int kCellSize = 40;
constexpr int kSquareSize = 37;

constexpr int squareLeft(int column) { return 342 + 40 * column; }
constexpr int squareTop(int row) { return 62 + 40 * row; }
// Where a field's number is written (top-left of the text).
constexpr int numberLeft(int n) { return 350 + 40 * ((n - 1) % 10); }
constexpr int numberTop(int n) { return 70 + 40 * ((n - 1) / 10); }

// The field one step of (dColumn, dRow) away from `field`; at the board's edges
// it stays where it is.
constexpr Field stepOnBoard(Field field, int dColumn, int dRow) {
  return Field{std::clamp(field.column + dColumn, 0, 9), std::clamp(field.row + dRow, 0, 9)};
}

// The field of a release at offset (x, y) from the board hot spot's corner, or
// nothing when it lies outside the ten columns and rows. The division truncates
// toward zero, so offsets from -39 to -1 still belong to column or row 0.
constexpr std::optional<Field> fieldAtOffset(int x, int y) {
  const int column = x / kCellSize;
  const int row = y / kCellSize;
  if (column < 0 || column > 9 || row < 0 || row > 9) return std::nullopt;
  return Field{column, row};
}

}  // namespace core
