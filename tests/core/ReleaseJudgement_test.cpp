// SPDX-License-Identifier: GPL-3.0-or-later
// Judging a release on the board, on the game state alone: no Qt application,
// no window, no sound.

#include "core/ReleaseJudgement.h"

#include <gtest/gtest.h>

namespace {

using core::fieldOfNumber;
using core::GameVariables;

struct Release {
  int field;
  bool correct;
  bool showMessage;
  bool showHints;
  int wrongStreak;  // after the release
};

// The game asks for 12 throughout (a correct click would move on, which is
// the next rule's business): every wrong click counts, the third in a row
// and every later one brings the box, the fourth and every later one the
// hints too, and a correct click ends the streak.
TEST(ReleaseJudgement, WrongClicksInARowBringTheBoxFromTheThirdAndTheHintsFromTheFourth) {
  GameVariables game;
  game.Target = 12;
  game.Pattern[std::size_t(core::gridIndex(fieldOfNumber(12)))] = 5;
  const Release releases[] = {
      {57, false, false, false, 1}, {57, false, false, false, 2}, {30, false, true, false, 3},
      {30, false, true, true, 4},   {88, false, true, true, 5},   {64, false, true, true, 6},
      {12, true, false, false, 0},  {57, false, false, false, 1},
  };
  int errors = 0;
  int correct = 0;
  for (const Release& release : releases) {
    SCOPED_TRACE(release.wrongStreak);
    const core::ReleaseJudgement judged = core::judgeRelease(game, fieldOfNumber(release.field));
    release.correct ? ++correct : ++errors;
    EXPECT_EQ(judged.correct, release.correct);
    EXPECT_EQ(judged.clicked, release.field);
    EXPECT_EQ(judged.showMessage, release.showMessage);
    EXPECT_EQ(judged.showHints, release.showHints);
    EXPECT_EQ(game.WrongStreak, release.wrongStreak);
    EXPECT_EQ(game.Errors, errors);
    EXPECT_EQ(game.Correct, correct);
  }
}

// What a release asks the window to do, for every streak a round can reach
// and whatever the release before it left up: the box and the hints go first,
// then the release is judged. The game asks for 12; the streak before the
// release is set, and field 57 is wrong.
TEST(ReleaseJudgement, EachReleaseClearsWhatWasUpThenSaysWhatToShow) {
  struct Case {
    int streakBefore;
    bool boxBefore, hintsBefore;
    int field;
    bool ordered;
    // what the release asks for
    bool removeBox, wipeHints, showMessage, showHints, showScore;
    bool hintsAfter;
  } const cases[] = {
      {0, false, false, 57, true, false, false, false, false, false, false},
      {1, false, false, 57, true, false, false, false, false, false, false},
      {2, false, false, 57, true, false, false, true, false, false, false},
      {3, true, false, 57, true, true, false, true, true, false, true},
      {4, true, true, 57, true, true, true, true, true, false, true},
      {5, true, true, 57, false, true, true, true, true, false, true},
      {5, true, true, 12, true, true, true, false, false, false, false},
      {2, true, false, 12, false, true, false, false, false, true, false},
      {0, false, false, 12, false, false, false, false, false, true, false},
      {0, false, true, 12, true, false, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "streak " << c.streakBefore << ", box " << c.boxBefore << ", hints "
                                    << c.hintsBefore << ", field " << c.field << ", ordered " << c.ordered);
    GameVariables game;
    game.Target = 12;
    game.Pattern[std::size_t(core::gridIndex(fieldOfNumber(12)))] = 1;
    game.WrongStreak = std::uint8_t(c.streakBefore);
    game.MessageShown = c.boxBefore;
    game.HintsShown = c.hintsBefore;
    game.OrderedMode = c.ordered;

    const core::ReleaseClearance cleared = core::clearBeforeRelease(game);
    EXPECT_EQ(cleared.removeBox, c.removeBox);
    EXPECT_EQ(cleared.wipeHints, c.wipeHints);
    EXPECT_EQ(game.MessageShown, 0) << "the box is down before the release is judged";
    EXPECT_EQ(game.HintsShown, 0);

    const core::ReleaseJudgement judged = core::judgeRelease(game, fieldOfNumber(c.field));
    EXPECT_EQ(judged.showMessage, c.showMessage);
    EXPECT_EQ(judged.showHints, c.showHints);
    EXPECT_EQ(judged.showScore, c.showScore);
    EXPECT_EQ(game.HintsShown, c.hintsAfter);
    EXPECT_EQ(game.WrongStreak, c.field == 12 ? 0 : c.streakBefore + 1);
  }
}

// The painted grid takes the pattern's own byte, whatever it is, so that
// the field counts as painted; wrong clicks paint nothing.
TEST(ReleaseJudgement, ACorrectClickCopiesThePatternEntryAndAWrongOneLeavesTheGridAlone) {
  GameVariables game;
  game.Target = 45;
  game.Pattern[std::size_t(core::gridIndex(fieldOfNumber(45)))] = 7;
  game.Pattern[std::size_t(core::gridIndex(fieldOfNumber(46)))] = 1;

  core::judgeRelease(game, fieldOfNumber(46));
  EXPECT_EQ(game.Painted, core::Grid{});
  core::judgeRelease(game, fieldOfNumber(45));
  EXPECT_EQ(game.Painted[std::size_t(core::gridIndex(fieldOfNumber(45)))], 7);
  EXPECT_EQ(game.Painted[std::size_t(core::gridIndex(fieldOfNumber(46)))], 0);
}

}  // namespace
