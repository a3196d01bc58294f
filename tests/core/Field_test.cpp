// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Field.h"

#include <gtest/gtest.h>

#include "core/GameVariables.h"

using core::Field;

// Pins down the arithmetic that ties a field's number, its column and row, its grid index and its
// pixel positions together, then the handling of offsets and steps at the board's edges. Numbers
// run along the rows while grid indices run down the columns, so the two orders must not be mixed.
// The last tests cover GameVariables: its two grids, its random generator and its bounded strings.
TEST(FieldConventions, NumbersGridIndicesAndSquaresAgree) {
  struct Case {
    int number;
    Field field;
    int index;
    int squareLeft, squareTop, numberLeft, numberTop;
  };
  // Number 23 is column 2, row 2, so its index is 2 * 10 + 2 = 22. Its square starts at 342 + 2 *
  // 40 = 422 and 62 + 2 * 40 = 142, and the number is drawn 8 pixels further in, at 430 and 150.
  const Case cases[] = {
      {1, {0, 0}, 0, 342, 62, 350, 70},     {10, {9, 0}, 90, 702, 62, 710, 70},  {11, {0, 1}, 1, 342, 102, 350, 110},
      {23, {2, 2}, 22, 422, 142, 430, 150}, {91, {0, 9}, 9, 342, 422, 350, 430}, {100, {9, 9}, 99, 702, 422, 710, 430},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(core::fieldOfNumber(c.number), c.field);
    EXPECT_EQ(core::fieldNumber(c.field), c.number);
    EXPECT_EQ(core::gridIndex(c.field), c.index);
    EXPECT_EQ(core::squareLeft(c.field.column), c.squareLeft);
    EXPECT_EQ(core::squareTop(c.field.row), c.squareTop);
    EXPECT_EQ(core::numberLeft(c.number), c.numberLeft);
    EXPECT_EQ(core::numberTop(c.number), c.numberTop);
  }
}

TEST(FieldConventions, ReleaseOffsetsMapToCellsWithTruncationTowardZero) {
  struct Case {
    int x, y;
    std::optional<Field> field;
  };
  // With 40-pixel cells, -39 / 40 truncates to 0 and still hits the first column, while -40 / 40
  // gives -1 and misses. Flooring instead would lose the 39-pixel margin left of and above the
  // board.
  const Case cases[] = {
      {0, 0, Field{0, 0}},    {39, 39, Field{0, 0}},   {40, 0, Field{1, 0}},    {399, 399, Field{9, 9}},
      {-1, 5, Field{0, 0}},   {-39, -39, Field{0, 0}}, {-40, 5, std::nullopt},  {5, -40, std::nullopt},
      {400, 5, std::nullopt}, {5, 400, std::nullopt},  {-10, 125, Field{0, 3}}, {1000, 1000, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(core::fieldAtOffset(c.x, c.y), c.field);
  }
}

TEST(FieldConventions, AStepMovesOneFieldAndStopsAtTheBoardsEdges) {
  struct Case {
    Field from;
    int dColumn, dRow;
    Field to;
  };
  // Steps stop at an edge and do not wrap: going right from {9, 0} stays there instead of moving
  // on to {0, 1}.
  const Case cases[] = {
      {{4, 4}, 1, 0, {5, 4}},  {{4, 4}, -1, 0, {3, 4}}, {{4, 4}, 0, 1, {4, 5}},  {{4, 4}, 0, -1, {4, 3}},
      {{0, 0}, -1, 0, {0, 0}}, {{0, 0}, 0, -1, {0, 0}}, {{9, 9}, 1, 0, {9, 9}},  {{9, 9}, 0, 1, {9, 9}},
      {{9, 0}, 1, 0, {9, 0}},  {{0, 9}, 0, 1, {0, 9}},  {{9, 3}, -1, 0, {8, 3}}, {{2, 9}, 0, -1, {2, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.column << "," << c.from.row << " by " << c.dColumn << "," << c.dRow);
    EXPECT_EQ(core::stepOnBoard(c.from, c.dColumn, c.dRow), c.to);
  }
}

TEST(GameVariables, GridRoutinesClearAndTestTheirOwnGridOnly) {
  core::GameVariables game;
  EXPECT_TRUE(game.PatternIsEmpty());
  // Any nonzero byte makes the pattern count as non-empty, not just 1.
  game.Pattern[99] = 7;
  game.Painted[5] = 1;
  EXPECT_FALSE(game.PatternIsEmpty());
  game.ClearPainted();
  EXPECT_EQ(game.Painted, core::Grid{});
  EXPECT_EQ(game.Pattern[99], 7);
  game.ClearPattern();
  EXPECT_TRUE(game.PatternIsEmpty());
}

TEST(GameVariables, TheUnseededGeneratorGivesTheKnownFirstDraws) {
  core::GameVariables game;
  std::vector<int> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(game.Random(10));
  // The sequence depends on the starting state of a fresh GameVariables and on the generator's
  // formula, so a change to either shows up here.
  EXPECT_EQ(draws, (std::vector<int>{0, 0, 8, 2, 2, 6, 3, 1}));
}

TEST(GameVariables, ShortStringsKeepOnlyTheirCapacity) {
  core::GameVariables game;
  // Assigning 250 characters cuts the text to 200 without an error, and the shorter name assigned
  // next leaves nothing of the old one behind.
  game.PatternName = QString(250, QLatin1Char('x'));
  EXPECT_EQ(game.PatternName.length(), 200);
  game.PatternName = QStringLiteral("Herz.zrn");
  EXPECT_EQ(game.PatternName.str(), QStringLiteral("Herz.zrn"));
}
