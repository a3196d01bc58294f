// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of Qt's window-system connections the game asks for.
//
// The game's screen is built the X11 way: a backdrop laid over the whole
// desktop and the game's window placed centred above it by the program.
// Wayland compositors place windows themselves, so there the backdrop may not
// cover the desktop. Every common Wayland desktop runs X11 programs as well
// (through XWayland, which sets DISPLAY), and there the game runs as one,
// with Wayland as the fallback when no X server answers.
// A choice the user made (QT_QPA_PLATFORM) is left alone.

namespace platform {

// The value for QT_QPA_PLATFORM, or nullptr to leave Qt's own choice:
// `requested` is QT_QPA_PLATFORM and `x11Display` DISPLAY, each null when unset.
const char* qtPlatformToUse(const char* requested, const char* x11Display);

// Applies the choice to this process's environment; call before the
// application object is made.
void chooseWindowSystem();

}  // namespace platform
