// SPDX-License-Identifier: GPL-3.0-or-later
// The rounds' state transitions on the game state alone: no Qt application,
// no window.

#include "core/RoundRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

using core::GameVariables;

// Takes the number as the child sees it, from 1, and only ever sets a cell; emptying a grid is
// left to the code under test.
void markField(core::Grid& grid, int number) { grid[std::size_t(core::gridIndex(core::fieldOfNumber(number)))] = 1; }

// A round in progress: fields 5 and 9 make the pattern, 5 is painted, the
// second number asked, a box and hints up after wrong clicks.
GameVariables roundInProgress() {
  GameVariables game;
  markField(game.Pattern, 5);
  markField(game.Pattern, 9);
  markField(game.Painted, 5);
  // The record holds the pattern apart from game.Pattern. The designer empties the latter, and
  // leaving it brings the cells back from here.
  game.PatternRecord.setCells(game.Pattern);
  game.GameState = core::gsPlay;
  game.OrderedMode = 1;
  game.Target = 9;
  // This and the values below are not zero, so that a test can tell a counter that was reset from
  // one that was left alone.
  game.Errors = 4;
  game.Correct = 1;
  game.Seconds = 31;
  game.WrongStreak = 4;
  game.MessageShown = 1;
  game.HintsShown = 1;
  return game;
}

TEST(RoundRules, StartingZeroingAndStoppingARoundChangeOnlyWhatTheyName) {
  GameVariables started = roundInProgress();
  // The helper's round is already in play; ending it first makes the change to gsPlay visible.
  started.GameState = core::gsEnded;
  core::startRound(started);
  EXPECT_EQ(started.GameState, core::gsPlay);
  EXPECT_TRUE(std::all_of(started.Painted.begin(), started.Painted.end(), [](auto cell) { return cell == 0; }));
  EXPECT_EQ(started.Errors, 4);  // the counters go with zeroRound, not with the start

  GameVariables zeroed = roundInProgress();
  zeroed.RoundDone = 1;
  core::zeroRound(zeroed);
  // The tuple compares the fields in one go. What zeroRound has to leave alone is checked below:
  // the number asked, the hints and the painted fields.
  EXPECT_EQ(std::make_tuple(zeroed.Errors, zeroed.Correct, zeroed.Seconds, zeroed.RoundDone, zeroed.WrongStreak,
                            zeroed.MessageShown),
            std::make_tuple(0, 0, 0, 0, 0, 0));
  EXPECT_EQ(zeroed.Target, 9);
  EXPECT_EQ(zeroed.HintsShown, 1);
  EXPECT_EQ(zeroed.Painted, roundInProgress().Painted);

  GameVariables stopped = roundInProgress();
  // Stopping clears the painted fields as starting does, but keeps the counters and the number
  // asked, so the result can still be read afterwards.
  core::stopRound(stopped);
  EXPECT_EQ(stopped.GameState, core::gsEnded);
  EXPECT_EQ(stopped.Painted, core::Grid{});
  EXPECT_EQ(std::make_tuple(stopped.Errors, stopped.Correct, stopped.Target), std::make_tuple(4, 1, 9));
}

// Only field 9 is left open in the unfinished cases, so the changing order has one possible answer
// too and the expected target needs no generator state. The orders differ in RoundDone: while
// fields remain, ascending keeps a 1 from before and changing sets it back to 0.
TEST(RoundRules, AdvancingAnnouncesTheNextNumberOrEndsTheRound) {
  struct Case {
    const char* name;
    bool ordered;
    bool lastFieldPainted;
    std::uint8_t roundDoneBefore;
    bool complete;
    std::uint8_t target;
    std::uint8_t state;
    std::uint8_t roundDone;
  };
  for (const Case c : {
           Case{"ascending, one field left", true, false, 0, false, 9, core::gsPlay, 0},
           Case{"ascending, keeps an earlier end", true, false, 1, false, 9, core::gsPlay, 1},
           Case{"random, forgets an earlier end", false, false, 1, false, 9, core::gsPlay, 0},
           Case{"ascending, all painted", true, true, 0, true, 9, core::gsEnded, 1},
           Case{"random, all painted", false, true, 0, true, 9, core::gsEnded, 1},
       }) {
    SCOPED_TRACE(c.name);
    GameVariables game = roundInProgress();
    game.OrderedMode = c.ordered;
    game.RoundDone = c.roundDoneBefore;
    // Starts on the field already painted, so that the 9 expected in the unfinished cases is the
    // work of advanceRound.
    game.Target = 5;
    if (c.lastFieldPainted) markField(game.Painted, 9);
    if (c.lastFieldPainted) game.Target = 9;

    const core::TargetChoice choice = core::advanceRound(game);
    EXPECT_EQ(choice.roundComplete, c.complete);
    EXPECT_EQ(game.Target, c.target);
    EXPECT_EQ(game.GameState, c.state);
    EXPECT_EQ(game.RoundDone, c.roundDone);
  }
}

TEST(RoundRules, AdvancingOutsideARoundAnnouncesWithoutStartingPlay) {
  GameVariables game = roundInProgress();
  game.GameState = core::gsDesign;
  core::advanceRound(game);
  EXPECT_EQ(game.Target, 9);
  // Field 9 is still open, which in a running round leads to gsPlay; the designer's state must
  // survive the call.
  EXPECT_EQ(game.GameState, core::gsDesign);
}

TEST(RoundRules, TheOrderLampsAndTheSoundSwitchSayWhetherAnythingChanged) {
  GameVariables game;
  game.OrderedMode = 1;
  // chooseOrder returns true only if the order really changed; asking for the one already set
  // gives false.
  EXPECT_FALSE(core::chooseOrder(game, true));
  EXPECT_TRUE(core::chooseOrder(game, false));
  EXPECT_EQ(game.OrderedMode, 0);
  EXPECT_FALSE(core::chooseOrder(game, false));
  // A flag read from a file as 2 counts as ascending.
  game.OrderedMode = 2;
  EXPECT_FALSE(core::chooseOrder(game, true));

  game.SoundOn = 1;
  // Unlike chooseOrder, switchSound flips the flag at each call and returns the new setting: from
  // 1 it gives false and stores 0, from 0 it gives true and stores 1.
  EXPECT_FALSE(core::switchSound(game));
  EXPECT_EQ(game.SoundOn, 0);
  EXPECT_TRUE(core::switchSound(game));
  EXPECT_EQ(game.SoundOn, 1);
}

TEST(RoundRules, TheDesignerStartsEmptyAndSavedAndHandsBackTheRecordsPattern) {
  struct Case {
    const char* name;
    bool recordHasFields;
    std::uint8_t roundDone;
    core::BoardAfterDesigner board;
    std::uint8_t state;
  };
  for (const Case c : {Case{"no pattern", false, 0, core::BoardAfterDesigner::ChoosePattern, core::gsChoose},
                       Case{"a finished round", true, 1, core::BoardAfterDesigner::Congratulation, core::gsEnded},
                       Case{"a round under way", true, 0, core::BoardAfterDesigner::StoppedRound, core::gsEnded}}) {
    SCOPED_TRACE(c.name);
    GameVariables game = roundInProgress();
    // An empty record is what sends leaveDesigner back to choosing a pattern. With fields in it,
    // RoundDone decides between the congratulation and the stopped round.
    if (!c.recordHasFields) game.PatternRecord.setCells(core::Grid{});
    game.RoundDone = c.roundDone;
    const core::Grid painted = game.Painted;

    core::enterDesigner(game);
    EXPECT_EQ(game.GameState, core::gsDesign);
    EXPECT_EQ(game.Pattern, core::Grid{});
    EXPECT_EQ(game.DesignDirty, 0);
    EXPECT_EQ(game.MessageShown, 0);
    markField(game.Pattern, 50);  // a stroke of the teacher's, not saved
    game.DesignDirty = 1;

    EXPECT_EQ(core::leaveDesigner(game), c.board);
    EXPECT_EQ(game.GameState, c.state);
    // The unsaved field 50 must be gone: the pattern comes from the record, which in the first
    // case is empty. The painted fields and counters outlast the visit to the designer.
    EXPECT_EQ(game.Pattern, game.PatternRecord.cells());
    EXPECT_EQ(game.Painted, painted);
    EXPECT_EQ(std::make_tuple(game.Errors, game.Correct, game.Target), std::make_tuple(4, 1, 9));
  }
}

}  // namespace
