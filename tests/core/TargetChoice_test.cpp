// SPDX-License-Identifier: GPL-3.0-or-later
// The next number, decided on the game state alone: no Qt application, no
// window, no sound.

#include "core/TargetChoice.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

namespace {

using core::GameVariables;
using core::TargetChoice;

// A grid drawn as ten rows of ten characters, '#' a marked field.
core::Grid gridOf(const std::array<const char*, 10>& rows) {
  core::Grid grid{};
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 10; ++column)
      if (rows[std::size_t(row)][column] == '#') grid[std::size_t(core::gridIndex(core::Field{column, row}))] = 1;
  return grid;
}

void paint(GameVariables& game, int number) {
  const auto index = std::size_t(core::gridIndex(core::fieldOfNumber(number)));
  game.Painted[index] = game.Pattern[index];
}

// The numbers asked one after the other, each painted before the next is
// chosen, until the round is complete.
std::vector<int> wholeRound(GameVariables& game) {
  std::vector<int> asked;
  for (TargetChoice choice = core::chooseNextTarget(game); !choice.roundComplete;
       choice = core::chooseNextTarget(game)) {
    asked.push_back(choice.target);
    paint(game, choice.target);
    if (asked.size() > 100) break;
  }
  return asked;
}

struct RoundCase {
  const char* name;
  bool ordered;
  std::array<const char*, 10> pattern;
  std::vector<int> asked;
};

void PrintTo(const RoundCase& round, std::ostream* out) { *out << round.name; }

class TargetChoiceRound : public testing::TestWithParam<RoundCase> {};

TEST_P(TargetChoiceRound, AsksEveryFieldOnceInItsOrderThenFindsTheRoundComplete) {
  GameVariables game;
  game.OrderedMode = GetParam().ordered ? 1 : 0;
  game.Pattern = gridOf(GetParam().pattern);

  EXPECT_EQ(wholeRound(game), GetParam().asked);
  // A complete round draws nothing more from the generator.
  const std::uint32_t seed = game.RandSeed;
  EXPECT_TRUE(core::chooseNextTarget(game).roundComplete);
  EXPECT_EQ(game.RandSeed, seed);
}

// The unseeded generator draws (row, column): (0, 0) field 1, (8, 2) field 83,
// (2, 6) field 27, (3, 1) field 32; each draw asks the first field left at or
// after the drawn one, wrapping from 100 to 1.
INSTANTIATE_TEST_SUITE_P(
    Orders, TargetChoiceRound,
    testing::Values(RoundCase{"AscendingGoesByNumber",
                              true,
                              {"....#.....", "......##..", "..........", "..........", "..........", ".........#",
                               "..........", "..........", "..........", "..#......."},
                              {5, 17, 18, 60, 93}},
                    RoundCase{"RandomStartsAtTheDrawnFields",
                              false,
                              {"......#...", "..........", "..........", "..........", ".........#", "..........",
                               "..........", "..........", "..#.......", ".........#"},
                              {7, 83, 50, 100}},
                    RoundCase{"RandomWrapsFromTheLastFieldToTheFirst",
                              false,
                              {"......#...", ".........#", "..........", "..........", "..........", "..........",
                               "..........", "..........", "..........", ".........."},
                              {7, 20}},
                    RoundCase{"AnEmptyPatternIsCompleteAtOnce",
                              true,
                              {"..........", "..........", "..........", "..........", "..........", "..........",
                               "..........", "..........", "..........", ".........."},
                              {}}),
    [](const testing::TestParamInfo<RoundCase>& info) { return std::string(info.param.name); });

// Files from elsewhere may mark fields with any nonzero byte: a field counts
// as painted once its painted entry holds the same byte.
TEST(TargetChoice, AFieldMarkedWithAnyByteIsAskedUntilItsEntryIsCopied) {
  GameVariables game;
  game.OrderedMode = 1;
  game.Pattern[std::size_t(core::gridIndex(core::fieldOfNumber(42)))] = 7;
  game.Painted[std::size_t(core::gridIndex(core::fieldOfNumber(42)))] = 1;

  const TargetChoice choice = core::chooseNextTarget(game);
  EXPECT_FALSE(choice.roundComplete);
  EXPECT_EQ(choice.target, 42);
  paint(game, 42);
  EXPECT_TRUE(core::chooseNextTarget(game).roundComplete);
}

}  // namespace
