// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 132-byte image of a pattern file ("*.zrn"), little-endian, no header:
//   bytes 0..27   reserved, never interpreted, carried through unchanged
//   bytes 28..31  colour (red in the lowest byte, then green, then blue)
//   bytes 32..131 one cell per field, column by column: cell k belongs to
//                 column k / 10 and row k % 10 (nonzero = part of the pattern)

#include <array>
#include <cstddef>
#include <cstdint>

namespace core {

constexpr std::size_t kPatternFileSize = 132;
constexpr std::size_t kColorOffset = 28;
constexpr std::size_t kCellsOffset = 32;
constexpr std::size_t kCellCount = 100;

using PatternBytes = std::array<std::uint8_t, kPatternFileSize>;
using Cells = std::array<std::uint8_t, kCellCount>;

struct PatternRecord {
  PatternBytes bytes{};

  std::uint32_t color() const;
  void setColor(std::uint32_t color);
  Cells cells() const;
  void setCells(const Cells& cells);
};

}  // namespace core
