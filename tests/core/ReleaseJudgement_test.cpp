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
