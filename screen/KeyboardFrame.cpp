// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard frame on the board: the window draws it over its picture, so
// neither the buffer nor the window's picture changes, and a repaint of the
// game neither needs nor wipes it.

#include "screen/Layout.h"
#include "screen/Screen.h"

namespace screen {

void Screen::ShowKeyboardFrame(core::Field field) { window_.showKeyboardFrame(fieldCell(field)); }

void Screen::HideKeyboardFrame() { window_.hideKeyboardFrame(); }

}  // namespace screen
