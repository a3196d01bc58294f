// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours as the game stores them: a 32-bit value with red in the lowest byte,
// then green, then blue (the layout of the pattern file's colour field).

#include <cstdint>

namespace core {

using TColor = std::uint32_t;

constexpr TColor rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}

constexpr TColor clBlack = rgb(0, 0, 0);
constexpr TColor clWhite = rgb(255, 255, 255);
constexpr TColor clRed = rgb(255, 0, 0);
constexpr TColor clGreen = rgb(0, 128, 0);
constexpr TColor clBlue = rgb(0, 0, 255);
constexpr TColor clGray = rgb(128, 128, 128);
constexpr TColor clSilver = rgb(192, 192, 192);

}  // namespace core
