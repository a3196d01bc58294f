// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window filled with one colour by the X server itself, through the
// window's background pixel: the server paints every part of the window that
// becomes visible, so the program neither paints it nor keeps a picture the
// size of the screen, and showing it does not hold up the windows above it.

#include <QColor>
#include <QWindow>

namespace platform {

// Asks the X11 display server to fill `window` with `colour` wherever it is
// shown or uncovered. `window` must have been created and not yet shown.
// False when the window is not on X11 or its visual has no direct colours.
bool fillByX11Server(QWindow& window, QColor colour);

}  // namespace platform
