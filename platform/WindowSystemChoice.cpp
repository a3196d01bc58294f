// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowSystemChoice.h"

#include <cstdlib>

namespace platform {

const char* qtPlatformToUse(const char* requested, const char* x11Display) {
  const bool userChose = requested && *requested;
  const bool x11Available = x11Display && *x11Display;
  // Wayland stays the fallback: a DISPLAY left over from an X server that is
  // gone (a Wayland-only desktop, XWayland crashed) must not stop the game.
  return !userChose && x11Available ? "xcb;wayland" : nullptr;
}

void chooseWindowSystem() {
  if (const char* platform = qtPlatformToUse(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY")))
    setenv("QT_QPA_PLATFORM", platform, 1);
}

}  // namespace platform
