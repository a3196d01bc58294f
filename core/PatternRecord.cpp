// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PatternRecord.h"

namespace core {

// Reads and writes colour and cells straight in the record's bytes, so each setter leaves all
// bytes outside its own range untouched.
std::uint32_t PatternRecord::color() const {
  return std::uint32_t(bytes[kColorOffset]) | (std::uint32_t(bytes[kColorOffset + 1]) << 8) |
         (std::uint32_t(bytes[kColorOffset + 2]) << 16) | (std::uint32_t(bytes[kColorOffset + 3]) << 24);
}

void PatternRecord::setColor(std::uint32_t color) {
  // Lowest byte first, mirroring color(): 0x00FF8040 is stored as 40 80 FF 00, whatever the
  // machine's byte order.
  for (std::size_t i = 0; i < 4; ++i) bytes[kColorOffset + i] = std::uint8_t(color >> (8 * i));
}

Cells PatternRecord::cells() const {
  Cells out{};
  for (std::size_t k = 0; k < kCellCount; ++k) out[k] = bytes[kCellsOffset + k];
  return out;
}

void PatternRecord::setCells(const Cells& cells) {
  for (std::size_t k = 0; k < kCellCount; ++k) bytes[kCellsOffset + k] = cells[k];
}

}  // namespace core
