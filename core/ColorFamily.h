// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which crayon a colour asks for: the colour families a worksheet names, so
// that a sheet copied in black and white still says what to colour with.

#include <optional>

#include "core/Color.h"

namespace core {

enum class ColorFamily { Red, Orange, Yellow, Green, Turquoise, Blue, Purple, Pink, Brown, Grey, Black, White };
constexpr int kColorFamilyCount = 12;

// The family a child would call `color` by, or nothing where the colour lies
// between families (a greyish blue, a dark olive), so that no sheet names a
// crayon the picture does not want. By hue, saturation and brightness.
std::optional<ColorFamily> colorFamilyOf(TColor color);

}  // namespace core
