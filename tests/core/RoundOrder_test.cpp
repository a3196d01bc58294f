// SPDX-License-Identifier: GPL-3.0-or-later
// The order of a whole round worked out in advance, as a worksheet lists it.

#include "core/RoundOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <set>
#include <vector>

namespace {

using Rows = std::array<const char*, 10>;

// Row r of the picture is string r and column c its character c, so each string needs at least ten
// characters. Cells go through core::gridIndex, which leaves the layout of the grid to the core.
core::Grid gridOf(const Rows& rows) {
  core::Grid grid{};
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 10; ++column)
      if (rows[std::size_t(row)][column] == '#') grid[std::size_t(core::gridIndex(core::Field{column, row}))] = 1;
  return grid;
}

// Works the numbers out from the picture alone, without core, as a second opinion on the order:
// row 1, column 6 gives 1 * 10 + 6 + 1 = 17.
std::set<int> numbersOf(const Rows& rows) {
  std::set<int> numbers;
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 10; ++column)
      if (rows[std::size_t(row)][column] == '#') numbers.insert(row * 10 + column + 1);
  return numbers;
}

const Rows kFull = {"##########", "##########", "##########", "##########", "##########",
                    "##########", "##########", "##########", "##########", "##########"};
// Fields 5, 17, 18, 50 and 93. In a changing round a drawn field that is not in the pattern, or
// already asked, gives way to the next one that is still open, going on from field 1 after field
// 100. The fresh game's draws 1, 83, 27 and 32 thus ask 5, 93, 50 and 17, the last by way of the
// end of the board, and 18 is left over.
const Rows kScattered = {"....#.....", "......##..", "..........", "..........", ".........#",
                         "..........", "..........", "..........", "..........", "..#......."};
const Rows kEmpty = {"..........", "..........", "..........", "..........", "..........",
                     "..........", "..........", "..........", "..........", ".........."};
// With a single field the result does not hang on the draw, so this pattern shows how many draws
// are taken without the order mattering.
const Rows kOnlySeven = {"......#...", "..........", "..........", "..........", "..........",
                         "..........", "..........", "..........", "..........", ".........."};

// The generator's state after the two draws of a fresh game's first choice:
// 0 -> 1 -> 134775814.
constexpr std::uint32_t kAfterFirstChoice = 134775814u;

struct OrderCase {
  const char* name;
  Rows pattern;
  bool ascending;
  std::uint32_t generatorState;
  // May be shorter than the whole order: the full board names only its first three or four fields,
  // and the test checks the rest as a set.
  std::vector<int> firstAsked;  // the beginning of the order
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OrderCase. Failures then show the case's name instead of its raw bytes.
void PrintTo(const OrderCase& order, std::ostream* out) { *out << order.name; }

class RoundOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(RoundOrder, AsksEveryFieldOfThePatternOnceBeginningAsTheRuleDraws) {
  const OrderCase& order = GetParam();
  const std::vector<int> asked =
      core::roundOrder(gridOf(order.pattern), order.ascending, order.generatorState).asked;

  // Has to be an ASSERT: with a shorter order the iterator range below would run past the end of
  // the vector.
  ASSERT_GE(asked.size(), order.firstAsked.size());
  EXPECT_EQ(std::vector<int>(asked.begin(), asked.begin() + std::ptrdiff_t(order.firstAsked.size())),
            order.firstAsked);
  // Size and set belong together. The set alone would accept a field asked twice, the size alone a
  // wrong field.
  EXPECT_EQ(asked.size(), numbersOf(order.pattern).size());
  EXPECT_EQ(std::set<int>(asked.begin(), asked.end()), numbersOf(order.pattern));
}

// A fresh game's draws (row, column) are (0, 0), (8, 2), (2, 6), (3, 1): on a
// full board the fields 1, 83, 27 and 32.
INSTANTIATE_TEST_SUITE_P(
    Orders, RoundOrder,
    testing::Values(OrderCase{"AscendingGoesByNumber", kScattered, true, 0, {5, 17, 18, 50, 93}},
                    OrderCase{"AscendingIgnoresTheGenerator", kScattered, true, 12345, {5, 17, 18, 50, 93}},
                    OrderCase{"ChangingFromAFreshGameAsksTheDrawnFields", kFull, false, 0, {1, 83, 27, 32}},
                    OrderCase{"ChangingFromALaterStateGoesOnWhereTheGeneratorStands",
                              kFull,
                              false,
                              kAfterFirstChoice,
                              {83, 27, 32}},
                    OrderCase{"ChangingSkipsToTheNextFieldOfThePattern", kScattered, false, 0, {5, 93, 50, 17, 18}},
                    OrderCase{"OneFieldIsAskedWhateverIsDrawn", kOnlySeven, false, 99, {7}},
                    OrderCase{"AnEmptyPatternAsksNothing", kEmpty, false, 0, {}}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST(RoundOrderOfAChangingRound, DependsOnTheGeneratorStateItStartsFrom) {
  const core::Grid full = gridOf(kFull);
  // Equal states must give equal orders, so no call may leave anything behind that the next one
  // picks up.
  EXPECT_EQ(core::roundOrder(full, false, 7).asked, core::roundOrder(full, false, 7).asked);
  EXPECT_NE(core::roundOrder(full, false, 7).asked, core::roundOrder(full, false, 8).asked);
}

// Each number of a changing round takes two draws; an ascending round none.
TEST(RoundOrderOfAChangingRound, LeavesTheGeneratorWhereTheRoundsDrawsLeaveIt) {
  // One field, hence two draws, from state 0. The two lines below start at 77 and must end there,
  // as neither an ascending round nor an empty pattern draws.
  EXPECT_EQ(core::roundOrder(gridOf(kOnlySeven), false, 0).generatorStateAfter, kAfterFirstChoice);
  EXPECT_EQ(core::roundOrder(gridOf(kScattered), true, 77).generatorStateAfter, 77u);
  EXPECT_EQ(core::roundOrder(gridOf(kEmpty), false, 77).generatorStateAfter, 77u);
}

// Fields 20 and 30: the first round draws fields 1 and 83 and asks 20, 30; the
// second goes on with fields 27 and 32 and asks 30, then 20.
const Rows kTwentyAndThirty = {"..........", ".........#", ".........#", "..........", "..........",
                               "..........", "..........", "..........", "..........", ".........."};

struct RoundCase {
  // Counted from 1; round 1 is the one that starts from generator state 0.
  int round;
  std::vector<int> asked;
};

class ChangingOrderOfRound : public testing::TestWithParam<RoundCase> {};

TEST_P(ChangingOrderOfRound, FollowsTheRoundsPlayedBeforeIt) {
  EXPECT_EQ(core::changingOrderOfRound(gridOf(kTwentyAndThirty), GetParam().round), GetParam().asked);
}

INSTANTIATE_TEST_SUITE_P(Rounds, ChangingOrderOfRound,
                         testing::Values(RoundCase{1, {20, 30}}, RoundCase{2, {30, 20}}),
                         [](const testing::TestParamInfo<RoundCase>& info) {
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // and each must be unique within the suite.
                           return "round" + std::to_string(info.param.round);
                         });

// Ties the two functions together without fixed numbers: round 2 must equal a round begun at the
// state round 1 reports in generatorStateAfter. A full board makes that state depend on a hundred
// choices.
TEST(ChangingOrderOfRound, OfALaterRoundStartsWhereTheRoundBeforeLeftTheGenerator) {
  const core::Grid full = gridOf(kFull);
  const core::RoundOrder first = core::roundOrder(full, false, 0);
  EXPECT_EQ(core::changingOrderOfRound(full, 1), first.asked);
  EXPECT_EQ(core::changingOrderOfRound(full, 2), core::roundOrder(full, false, first.generatorStateAfter).asked);
}

}  // namespace
