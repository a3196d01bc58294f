#pragma once
// Where the message box lies over the left panel; its picture covers it exactly.

#include <QRect>

namespace screen {

inline constexpr QRect kMessageArea(20, 135, 280, 170);

}  // namespace screen
