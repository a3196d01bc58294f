// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's summary of the round log: the rounds of a period, by day and
// by pattern, and the wrong clicks by kind and by pair.

#include "core/RoundSummary.h"

#include <gtest/gtest.h>

namespace {

using core::ConfusedPair;
using core::DayOfPlay;
using core::RoundRecord;
using core::WrongClick;

const QDate kToday(2026, 12, 18);

RoundRecord round(QDate day, int hour, const char* pattern, bool ordered, int fields, int painted, int seconds,
                  std::vector<WrongClick> wrongClicks = {}) {
  const int wrong = int(wrongClicks.size());
  return RoundRecord{QDateTime(day, QTime(hour, 0)), QString::fromUtf8(pattern), ordered, fields, painted, painted,
                     wrong, seconds, std::move(wrongClicks)};
}

// A week of a child's rounds: Herz in both levels, a stopped Blume, and an
// old round from last month that only the whole log shows.
std::vector<RoundRecord> aWeekOfRounds() {
  return {
      round(kToday.addDays(-40), 9, "Blume", true, 20, 20, 300, {{5, 6}}),
      round(kToday.addDays(-6), 9, "Herz", true, 12, 12, 95, {{21, 12}, {12, 21}}),
      round(kToday.addDays(-6), 10, "Herz", true, 12, 12, 80, {}),
      round(kToday.addDays(-2), 9, "Herz", false, 12, 12, 140, {{21, 12}, {31, 21}, {22, 21}}),
      round(kToday.addDays(-2), 11, "Blume", true, 20, 3, 25, {{21, 12}}),
      round(kToday, 8, "Herz", true, 12, 12, 110, {{7, 70}}),
      round(kToday, 9, "Herz", false, 12, 4, 30, {}),
  };
}

TEST(RoundSummary, ThePeriodCountsItsRoundsByDay) {
  const std::vector<RoundRecord> rounds = aWeekOfRounds();
  const struct {
    int days;
    QDate from;
    int rounds;
    int seconds;
    std::vector<DayOfPlay> daysPlayed;
  } cases[] = {
      {1, kToday, 2, 140, {{kToday, 2, 140}}},
      {3, kToday.addDays(-2), 4, 305, {{kToday.addDays(-2), 2, 165}, {kToday, 2, 140}}},
      {7, kToday.addDays(-6), 6, 480, {{kToday.addDays(-6), 2, 175}, {kToday.addDays(-2), 2, 165}, {kToday, 2, 140}}},
      {core::kAllDays, kToday.addDays(-40), 7, 780,
       {{kToday.addDays(-40), 1, 300}, {kToday.addDays(-6), 2, 175}, {kToday.addDays(-2), 2, 165}, {kToday, 2, 140}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.days);
    const core::RoundSummary summary = core::summarizeRounds(rounds, kToday, c.days);
    EXPECT_EQ(summary.from, c.from);
    EXPECT_EQ(summary.to, kToday);
    EXPECT_EQ(summary.rounds, c.rounds);
    EXPECT_EQ(summary.seconds, c.seconds);
    EXPECT_EQ(summary.daysPlayed, c.daysPlayed);
  }
}

// Best times and fewest wrong clicks come from rounds painted to the end; the
// latest round is the latest, painted to the end or not.
TEST(RoundSummary, EachPatternAtEachLevelHasItsBestAndLatestRound) {
  const core::RoundSummary summary = core::summarizeRounds(aWeekOfRounds(), kToday, 7);
  using core::PatternResults;
  // name, level, rounds, finished, best time, fewest wrong, latest time, latest wrong, latest finished
  EXPECT_EQ(summary.patterns, (std::vector<PatternResults>{
                                  {"Blume", true, 1, 0, std::nullopt, std::nullopt, 25, 1, false},
                                  {"Herz", true, 3, 3, 80, 0, 110, 1, true},
                                  {"Herz", false, 2, 1, 140, 3, 30, 0, false},
                              }));
}

TEST(RoundSummary, WrongClicksAreCountedByKindAndByPair) {
  const core::RoundSummary summary = core::summarizeRounds(aWeekOfRounds(), kToday, 7);
  // 21 for 12 three times and 12 for 21, 7 for 70: reversals; 31 and 22 for
  // 21: below and beside. The old round's 5 for 6 is not in the week.
  EXPECT_EQ(summary.wrong, 7);
  EXPECT_EQ(summary.mistakesByKind, (std::array<int, core::kMistakeKindCount>{5, 1, 1, 0, 0}));
  EXPECT_EQ(summary.mostConfused, (std::vector<ConfusedPair>{{21, 12, 3}, {12, 21, 1}, {22, 21, 1}, {31, 21, 1},
                                                             {7, 70, 1}}));
}

TEST(RoundSummary, OnlyTheTenPairsConfusedMostAreListed) {
  std::vector<WrongClick> clicks;
  for (int wanted = 1; wanted <= 12; ++wanted)
    for (int times = 0; times < wanted; ++times) clicks.push_back({wanted + 50, wanted});
  const core::RoundSummary summary =
      core::summarizeRounds({round(kToday, 9, "Herz", true, 12, 12, 60, clicks)}, kToday, 1);
  ASSERT_EQ(summary.mostConfused.size(), std::size_t(core::kPairsListed));
  EXPECT_EQ(summary.mostConfused.front(), (ConfusedPair{62, 12, 12}));
  EXPECT_EQ(summary.mostConfused.back(), (ConfusedPair{53, 3, 3}));
}

// A clock set wrong puts a round after today: it counts with today's rather
// than vanishing from every period.
TEST(RoundSummary, ARoundDatedAfterTodayCountsWithToday) {
  const core::RoundSummary summary =
      core::summarizeRounds({round(kToday.addDays(3), 9, "Herz", true, 12, 12, 60)}, kToday, 1);
  EXPECT_EQ(summary.daysPlayed, (std::vector<DayOfPlay>{{kToday, 1, 60}}));
}

TEST(RoundSummary, AnEmptyPeriodSaysSo) {
  const core::RoundSummary summary = core::summarizeRounds({aWeekOfRounds().front()}, kToday, 7);
  EXPECT_EQ(summary.rounds, 0);
  EXPECT_TRUE(summary.daysPlayed.empty());
  EXPECT_TRUE(summary.patterns.empty());
  EXPECT_TRUE(summary.mostConfused.empty());
  const core::RoundSummary wholeLog = core::summarizeRounds({}, kToday, core::kAllDays);
  EXPECT_EQ(wholeLog.from, kToday);
}

// The log as a spreadsheet may leave it: the header, Windows line breaks, a
// line of something else, a line cut off by a full disk.
TEST(RoundSummary, TheRoundsOfALogAreItsWholeLines) {
  const RoundRecord herz = round(kToday, 9, "Herz", true, 12, 12, 60, {{21, 12}});
  const RoundRecord blume = round(kToday, 10, "Blume", false, 20, 20, 90);
  const QString text = core::roundLogHeader() + QStringLiteral("\r\n") + core::roundLogLine(herz) +
                       QStringLiteral("\r\nname,score\n") + core::roundLogLine(blume) + QStringLiteral("\n") +
                       core::roundLogLine(herz).left(20);
  EXPECT_EQ(core::roundsInLog(text), (std::vector<RoundRecord>{herz, blume}));
}

}  // namespace
