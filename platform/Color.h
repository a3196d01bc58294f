// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A colour at the platform's surfaces is the game's 32-bit value: red in the
// lowest byte, then green, then blue. These turn it into Qt's colours and back.

#include <QColor>
#include <cstdint>

namespace platform {

using TColor = std::uint32_t;

constexpr TColor kBlack = 0x000000;
constexpr TColor kWhite = 0xFFFFFF;

inline QColor toQColor(TColor c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

inline TColor fromRgb(int red, int green, int blue) {
  return TColor(red & 0xFF) | (TColor(green & 0xFF) << 8) | (TColor(blue & 0xFF) << 16);
}

inline TColor fromQColor(const QColor& c) { return fromRgb(c.red(), c.green(), c.blue()); }

// The colour of one RGB32 pixel (QRgb, 0xAARRGGBB) in the game's encoding.
inline TColor fromQRgb(unsigned int px) { return fromRgb(int(px >> 16), int(px >> 8), int(px)); }

}  // namespace platform
