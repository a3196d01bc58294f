// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speed/ScreenBeforeQt.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace platform {

// Asks the display for facts that need no Qt: the X screen's pixel size over a short-lived
// connection, and a scale factor from the environment. The two functions share no state, and each
// answers failure with a neutral value, 0 x 0 or 1.0.
ScreenPixels xScreenPixels() {
  // Only where Qt will use X too: on Wayland the guess stays unknown.
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return {};
  int number = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &number);
  ScreenPixels pixels;
  if (!xcb_connection_has_error(connection)) {
    auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; screen.rem && number > 0; --number) xcb_screen_next(&screen);
    if (screen.rem) pixels = {screen.data->width_in_pixels, screen.data->height_in_pixels};
  }
  // A failed xcb_connect still returns an object that has to be released here.
  xcb_disconnect(connection);
  return pixels;
}

double scaleFactorFromEnvironment() {
  const char* text = std::getenv("QT_SCALE_FACTOR");
  if (!text || !*text) return 1.0;
  char* end = nullptr;
  const double factor = std::strtod(text, &end);
  // "1.5" gives 1.5, while "abc", "0" and "-2" all give 1.0.
  return end != text && factor > 0 ? factor : 1.0;
}

}  // namespace platform
