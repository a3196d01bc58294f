// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ColorFamily.h"

#include <algorithm>

namespace core {

namespace {

struct Hsv {
  double hue;         // degrees, 0..360
  double saturation;  // 0..1
  double value;       // 0..1
};

Hsv hsvOf(TColor color) {
  const double red = double(color & 0xFF) / 255.0;
  const double green = double((color >> 8) & 0xFF) / 255.0;
  const double blue = double((color >> 16) & 0xFF) / 255.0;
  const double highest = std::max({red, green, blue});
  const double lowest = std::min({red, green, blue});
  const double spread = highest - lowest;
  double hue = 0.0;
  if (spread > 0.0) {
    if (highest == red)
      hue = 60.0 * ((green - blue) / spread);
    else if (highest == green)
      hue = 60.0 * (2.0 + (blue - red) / spread);
    else
      hue = 60.0 * (4.0 + (red - green) / spread);
    if (hue < 0.0) hue += 360.0;
  }
  return Hsv{hue, highest > 0.0 ? spread / highest : 0.0, highest};
}

}  // namespace

std::optional<ColorFamily> colorFamilyOf(TColor color) {
  const Hsv hsv = hsvOf(color);
  if (hsv.value < 0.2) return ColorFamily::Black;
  if (hsv.saturation < 0.25) return hsv.value >= 0.9 ? ColorFamily::White : ColorFamily::Grey;
  // Too grey for a colour, too coloured for grey.
  if (hsv.saturation < 0.4) return std::nullopt;
  const double hue = hsv.hue;
  if (hue < 15.0 || hue >= 345.0) return ColorFamily::Red;
  // A dark orange is what children colour brown (a bear, a snail's shell).
  if (hue < 45.0) return hsv.value < 0.8 ? ColorFamily::Brown : ColorFamily::Orange;
  // A dark yellow is olive, which no crayon box calls yellow.
  if (hue < 70.0) return hsv.value < 0.6 ? std::nullopt : std::optional(ColorFamily::Yellow);
  if (hue < 165.0) return ColorFamily::Green;
  if (hue < 195.0) return ColorFamily::Turquoise;
  if (hue < 255.0) return ColorFamily::Blue;
  if (hue < 320.0) return ColorFamily::Purple;
  return ColorFamily::Pink;
}

}  // namespace core
