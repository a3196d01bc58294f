// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowSystemChoice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Table test of qtPlatformToUse: each row passes the two settings as plain arguments, nullptr
// standing for an unset variable, so the result does not hang on the environment of the test run.
// The list "xcb;wayland" is expected when a display is named and nothing was requested; an empty
// string counts as unset for both, so "" with ":0" still gives the list.
struct ChoiceCase {
  const char* name;
  const char* requested;  // QT_QPA_PLATFORM
  const char* display;    // DISPLAY
  const char* chosen;     // nullptr: Qt chooses
};

class WindowSystemChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(WindowSystemChoice, RunsOnX11WhereverItCanUnlessTheUserChose) {
  const ChoiceCase& c = GetParam();
  const char* chosen = platform::qtPlatformToUse(c.requested, c.display);
  // A null pointer becomes a text first, since std::string cannot be built from one; strings also
  // compare by content, not by address.
  EXPECT_EQ(chosen ? std::string(chosen) : std::string("(Qt's choice)"),
            c.chosen ? std::string(c.chosen) : std::string("(Qt's choice)"));
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowSystemChoice,
                         testing::Values(ChoiceCase{"X11Desktop", nullptr, ":0", "xcb;wayland"},
                                         // A Wayland session with XWayland has DISPLAY set as well.
                                         ChoiceCase{"WaylandDesktopWithXWayland", nullptr, ":1", "xcb;wayland"},
                                         ChoiceCase{"WaylandOnly", nullptr, nullptr, nullptr},
                                         ChoiceCase{"EmptyDisplay", nullptr, "", nullptr},
                                         ChoiceCase{"UserAskedForWayland", "wayland", ":1", nullptr},
                                         ChoiceCase{"UserAskedForOffscreen", "offscreen", nullptr, nullptr},
                                         ChoiceCase{"EmptyRequestCountsAsNone", "", ":0", "xcb;wayland"}),
                         [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

}  // namespace
