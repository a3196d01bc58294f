// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/speed/X11WindowFill.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

namespace platform {

namespace {

// `value` (0..255) placed in the bits of `mask`, as a true-colour visual
// stores one channel of a pixel.
std::uint32_t channel(int value, std::uint32_t mask) {
  // A zero mask has no lowest set bit, so the loop below would never end.
  if (mask == 0) return 0;
  int shift = 0;
  while (!(mask & 1u)) {
    mask >>= 1;
    ++shift;
  }
  // Scales 0..255 to the channel's width, rounding to nearest. With mask 0xF800 the shift is 11
  // and the mask becomes 31, so 128 gives 4095 / 255 = 16, placed as 0x8000. The product is 64
  // bits wide because a wide mask could overflow 32.
  return std::uint32_t((std::uint64_t(value) * mask + 127) / 255) << shift;
}

// A visual does not carry its own depth, so that is taken from the list the visual was found in;
// `depth` is untouched when nothing matches. The result points into the connection's setup data
// and must not be freed.
const xcb_visualtype_t* findVisual(xcb_connection_t* connection, xcb_visualid_t id, int& depth) {
  for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem; xcb_screen_next(&screen))
    for (auto depths = xcb_screen_allowed_depths_iterator(screen.data); depths.rem; xcb_depth_next(&depths))
      for (auto visual = xcb_depth_visuals_iterator(depths.data); visual.rem; xcb_visualtype_next(&visual))
        if (visual.data->visual_id == id) {
          depth = depths.data->depth;
          return visual.data;
        }
  return nullptr;
}

}  // namespace

bool fillByX11Server(QWindow& window, QColor colour) {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return false;
  xcb_connection_t* connection = x11->connection();
  const auto drawable = xcb_window_t(window.winId());

  // The pixel's layout is the window's visual's, which Qt chose.
  const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, drawable), nullptr),
      &std::free);
  if (!attributes) return false;
  int depth = 0;
  const xcb_visualtype_t* visual = findVisual(connection, attributes->visual, depth);
  if (!visual || (visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR && visual->_class != XCB_VISUAL_CLASS_DIRECT_COLOR))
    return false;

  const std::uint32_t colourBits = visual->red_mask | visual->green_mask | visual->blue_mask;
  // Shifting a 32-bit value by 32 is undefined, hence the separate case. Depth 24 gives 0xFFFFFF,
  // which 8-bit channels use up, leaving `opaque` 0; at depth 32 they leave 0xFF000000.
  const std::uint32_t allBits = depth >= 32 ? ~0u : (1u << depth) - 1;
  const std::uint32_t opaque = allBits & ~colourBits;  // the alpha bits of a 32-bit visual
  const std::uint32_t pixel = channel(colour.red(), visual->red_mask) | channel(colour.green(), visual->green_mask) |
                              channel(colour.blue(), visual->blue_mask) | opaque;
  const auto cookie = xcb_change_window_attributes_checked(connection, drawable, XCB_CW_BACK_PIXEL, &pixel);
  // Waits for the server's answer, so a refused request is reported as false rather than reaching
  // Qt's event loop as an error.
  if (xcb_generic_error_t* error = xcb_request_check(connection, cookie)) {
    std::free(error);
    return false;
  }
  return true;
}

}  // namespace platform
