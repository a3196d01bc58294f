// SPDX-License-Identifier: GPL-3.0-or-later
// The round log's record: what a round leaves for the teacher, its line in
// the log and the line read back.

#include "core/RoundRecord.h"

#include <gtest/gtest.h>

#include "core/ReleaseJudgement.h"
#include "core/RoundRules.h"

namespace {

using core::RoundRecord;
using core::WrongClick;

const QDateTime kMorning(QDate(2026, 3, 9), QTime(8, 5, 7));

// The pattern has fields 12 and 21. The child clicks 21 for 12, then 12,
// then 13 and 12 for 21, then 21: the pairs are kept in order with the
// number wanted at the time, and the record counts what the state counts.
TEST(RoundRecord, TheReleaseRuleKeepsEveryWrongClickWithTheNumberWantedInOrder) {
  core::GameVariables game;
  game.PatternName = QStringLiteral("Haus.zrn");
  game.OrderedMode = 0;
  game.Seconds = 41;
  for (int n : {12, 21}) game.Pattern[std::size_t(core::gridIndex(core::fieldOfNumber(n)))] = 1;
  const struct {
    int wanted, clicked;
  } releases[] = {{12, 21}, {12, 12}, {21, 13}, {21, 12}, {21, 21}};
  for (const auto& release : releases) {
    game.Target = std::uint8_t(release.wanted);
    core::judgeRelease(game, core::fieldOfNumber(release.clicked));
  }
  const RoundRecord record = core::roundRecordOf(game, kMorning);
  EXPECT_EQ(record, (RoundRecord{kMorning, QStringLiteral("Haus.zrn"), false, 2, 2, 2, 3, 41,
                                 {WrongClick{21, 12}, WrongClick{13, 21}, WrongClick{12, 21}}}));

  // The round ending gives its record once, however often it is asked after.
  EXPECT_EQ(core::takeEndingRound(game, kMorning), record);
  EXPECT_EQ(core::takeEndingRound(game, kMorning), std::nullopt);

  // The next round starts without them, and without a click it is not logged.
  core::zeroRound(game);
  game.ClearPainted();
  EXPECT_TRUE(core::roundRecordOf(game, kMorning).wrongClicks.empty());
  EXPECT_EQ(core::takeEndingRound(game, kMorning), std::nullopt);
  game.Target = 12;
  core::judgeRelease(game, core::fieldOfNumber(99));
  EXPECT_EQ(core::takeEndingRound(game, kMorning),
            (RoundRecord{kMorning, QStringLiteral("Haus.zrn"), false, 2, 0, 0, 1, 0, {WrongClick{99, 12}}}));
}

// Each record's line, and that it reads back as the same record; the header
// and lines that are damaged or someone else's read as nothing.
TEST(RoundRecord, ALineHoldsTheRoundInTabSeparatedColumnsAndOnlyAWholeLineReadsBack) {
  const RoundRecord noMistake{kMorning, QStringLiteral("Blume"), true, 12, 12, 12, 0, 95, {}};
  const RoundRecord reversal{QDateTime(QDate(2026, 12, 18), QTime(14, 0, 59)), QStringLiteral("Zahlen 1 bis 100.zrn"),
                             false, 100, 3, 3, 2, 65535, {WrongClick{21, 12}, WrongClick{7, 70}}};
  const RoundRecord oddName{kMorning, QStringLiteral("Tab\there\nnew"), true, 5, 0, 0, 1, 0, {WrongClick{100, 1}}};
  struct Written {
    RoundRecord record;
    const char* line;
  };
  const Written written[] = {
      {noMistake, "2026-03-09\t08:05:07\tBlume\tLeicht\t12\t12\t12\t0\t95\t"},
      {reversal, "2026-12-18\t14:00:59\tZahlen 1 bis 100.zrn\tSchwer\t100\t3\t3\t2\t65535\t21 statt 12; 7 statt 70"},
      {oddName, "2026-03-09\t08:05:07\tTab here new\tLeicht\t5\t0\t0\t1\t0\t100 statt 1"},
  };
  for (const Written& w : written) {
    SCOPED_TRACE(w.line);
    const QString line = core::roundLogLine(w.record);
    EXPECT_EQ(line, QString::fromUtf8(w.line));
    RoundRecord expected = w.record;
    expected.pattern.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    EXPECT_EQ(core::parseRoundLogLine(line), expected);
    EXPECT_EQ(core::parseRoundLogLine(line + QLatin1Char('\r')), expected) << "a line from a Windows editor";
  }

  const char* unreadable[] = {
      "",
      "Datum\tUhrzeit\tMuster\tStufe\tFelder\tAngemalt\tRichtig\tFalsch\tSekunden\tFalsche Klicks",
      "2026-03-09\t08:05:07\tBlume\tLeicht\t12\t12\t12\t0\t95",              // a column short
      "2026-03-09\t08:05:07\tBlume\tLeicht\t12\t12\t12\t0\t95\t\t",          // one too many
      "2026-02-30\t08:05:07\tBlume\tLeicht\t12\t12\t12\t0\t95\t",            // no such day
      "2026-03-09\t25:05:07\tBlume\tLeicht\t12\t12\t12\t0\t95\t",            // no such hour
      "2026-03-09\t08:05:07\tBlume\tMittel\t12\t12\t12\t0\t95\t",            // no such level
      "2026-03-09\t08:05:07\tBlume\tLeicht\t12\tzwölf\t12\t0\t95\t",         // a count in words
      "2026-03-09\t08:05:07\tBlume\tLeicht\t12\t12\t12\t-1\t95\t",           // a negative count
      "2026-03-09\t08:05:07\tBlume\tLeicht\t12\t13\t12\t0\t95\t",            // more painted than there are fields
      "2026-03-09\t08:05:07\tBlume\tLeicht\t12\t12\t12\t2\t95\t21 statt 12",  // cut off after the first pair
      "2026-03-09\t08:05:07\tBlume\tLeicht\t12\t12\t12\t1\t95\t21 statt 0",   // no field 0
      "2026-03-09\t08:05:07\tBlume\tLeicht\t12\t12\t12\t1\t95\t101 statt 1",  // no field 101
      "2026-03-09\t08:05:07\tBlume\tLeicht\t12\t12\t12\t1\t95\t21/12",        // a pair of another writer
      "2026-03-09\t08:05:07\tBlume\tLeicht\t12\t12\t12\t1\t95\t12 statt 12",  // the number wanted is no wrong click
      "name,score\nAnna,12",
  };
  for (const char* line : unreadable) {
    SCOPED_TRACE(line);
    EXPECT_EQ(core::parseRoundLogLine(QString::fromUtf8(line)), std::nullopt);
  }
  EXPECT_EQ(core::roundLogHeader(), QString::fromUtf8(unreadable[1]));
}

// The bound on the log keeps its most recent rounds under the header, and
// leaves a log that holds no more alone. The rounds are told apart by their
// seconds; the shortest line a round can have is as short as the bound says.
TEST(RoundRecord, TheLogKeepsItsMostRecentRounds) {
  const auto round = [](int seconds) {
    return core::roundLogLine(RoundRecord{kMorning, QStringLiteral("Blume"), true, 12, 12, 12, 0, seconds, {}});
  };
  const QString header = core::roundLogHeader();
  struct Case {
    const char* name;
    QStringList lines;
    std::optional<QStringList> kept;  // with a bound of three rounds
  };
  const Case cases[] = {
      {"no more than three", {header, round(1), round(2), round(3)}, std::nullopt},
      {"three and foreign lines", {header, "fremd", round(1), round(2), "", round(3)}, std::nullopt},
      {"five", {header, round(1), round(2), round(3), round(4), round(5)}, QStringList{header, round(3), round(4), round(5)}},
      {"five without a header, a damaged line among them",
       {round(1), round(2), round(3), round(4).left(20), round(5), round(6)},
       QStringList{header, round(3), round(5), round(6)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<QString> bounded = core::logWithRecentRounds(c.lines.join('\n') + '\n', 3);
    ASSERT_EQ(bounded.has_value(), c.kept.has_value());
    if (bounded) {
      EXPECT_EQ(*bounded, c.kept->join('\n') + '\n');
    }
  }

  const QString shortest =
      core::roundLogLine(RoundRecord{kMorning, QString(), true, 1, 1, 1, 0, 0, {}}) + QLatin1Char('\n');
  EXPECT_EQ(shortest.toUtf8().size(), core::kShortestRoundLine);
}

}  // namespace
