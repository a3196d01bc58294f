// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's tick and the designer's stroke, on the game state alone: no Qt
// application, no window.

#include <gtest/gtest.h>

#include "core/ClockTick.h"
#include "core/DesignStroke.h"

namespace {

using core::GameVariables;

TEST(ClockTick, CountsOnlyWhileARoundIsPlayedAndWrapsAfter65535) {
  struct Case {
    std::uint8_t state;
    std::uint16_t before;
    bool counted;
    std::uint16_t after;
  };
  for (const Case c :
       {Case{core::gsPlay, 0, true, 1}, Case{core::gsPlay, 65535, true, 0}, Case{core::gsChoose, 7, false, 7},
        Case{core::gsEnded, 7, false, 7}, Case{core::gsDesign, 7, false, 7}}) {
    SCOPED_TRACE(int(c.state));
    GameVariables game;
    game.GameState = c.state;
    game.Seconds = c.before;
    EXPECT_EQ(core::countSecond(game), c.counted);
    EXPECT_EQ(game.Seconds, c.after);
  }
}

// Only the lowest bit flips, so a field marked with another byte by a file
// from elsewhere is drawn painted and stays part of the pattern.
TEST(DesignStroke, FlipsTheLowestBitOfTheCellAndMarksTheDrawingUnsaved) {
  struct Case {
    std::uint8_t before;
    core::DesignStroke stroke;
    std::uint8_t after;
  };
  for (const Case c : {Case{0, core::DesignStroke::Painted, 1}, Case{1, core::DesignStroke::Erased, 0},
                       Case{7, core::DesignStroke::Painted, 6}, Case{6, core::DesignStroke::Painted, 7}}) {
    SCOPED_TRACE(int(c.before));
    GameVariables game;
    const core::Field field = core::fieldOfNumber(37);
    game.Pattern[std::size_t(core::gridIndex(field))] = c.before;

    EXPECT_EQ(core::toggleDesignField(game, field), c.stroke);
    EXPECT_EQ(game.Pattern[std::size_t(core::gridIndex(field))], c.after);
    EXPECT_EQ(game.DesignDirty, 1);
  }
}

}  // namespace
