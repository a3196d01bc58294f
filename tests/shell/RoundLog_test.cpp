// SPDX-License-Identifier: GPL-3.0-or-later
// The round log the teacher reads: every round the child played gets one line
// when it ends, however it ends, and only one. The rounds are played through
// the game's own handlers, and the file is read as a teacher's spreadsheet
// would: line by line.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "core/RoundRecord.h"
#include "shell/SessionEnd.h"
#include "tests/support/TestFiles.h"
#include "tests/shell/TwoFieldRound.h"
#include "tests/support/TestGame.h"

using core::RoundRecord;
using core::WrongClick;
using testing_support::TestGame;

namespace {

using round_log_testing::kTwoFields;
using round_log_testing::releaseOn;

void openTwoFields(TestGame& game) {
  game.dialogs.openAnswers.push_back(game.writePattern("Zwei.zrn", kTwoFields));
  game.form().sh_OpenMouseUp();
  ASSERT_EQ(game.form().game().GameState, core::gsPlay);
  ASSERT_EQ(game.form().game().Target, 12);
}

QStringList linesOf(const QString& path) {
  QString text = QString::fromUtf8(testing_support::contentOf(path));
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text.isEmpty() ? QStringList{} : text.split(QLatin1Char('\n'));
}

// The records of the log's lines after the header, with the time they ended
// checked for being today and then left out.
std::vector<RoundRecord> roundsIn(const QString& path) {
  std::vector<RoundRecord> rounds;
  const QStringList lines = linesOf(path);
  if (lines.isEmpty()) return rounds;
  EXPECT_EQ(lines.front(), core::roundLogHeader());
  for (qsizetype i = 1; i < lines.size(); ++i) {
    std::optional<RoundRecord> record = core::parseRoundLogLine(lines[i]);
    EXPECT_TRUE(record) << "a line that does not read: " << lines[i].toStdString();
    if (!record) continue;
    EXPECT_GE(record->ended.secsTo(QDateTime::currentDateTime()), 0);
    EXPECT_LT(record->ended.secsTo(QDateTime::currentDateTime()), 600);
    record->ended = {};
    rounds.push_back(*record);
  }
  return rounds;
}

// Wrong 21 for 12, then 12: the round stands at one field of two.
const RoundRecord kHalfRound{{}, QStringLiteral("Zwei.zrn"), true, 2, 1, 1, 1, 0, {WrongClick{21, 12}}};

struct WayToEnd {
  const char* name;
  std::function<void(TestGame&)> clicks;  // after the pattern is open
  std::function<void(TestGame&)> end;
  std::vector<RoundRecord> logged;
};
void PrintTo(const WayToEnd& way, std::ostream* out) { *out << way.name; }

void halfARound(TestGame& game) {
  releaseOn(game, 21);
  releaseOn(game, 12);
}

void noClick(TestGame&) {}

void closeTheWindow(TestGame& game) { EXPECT_TRUE(game.form().window().close()) << "the window stayed open"; }

class RoundLogWays : public testing::TestWithParam<WayToEnd> {};

// After the way out of the round, the program is closed as well: a round that
// already has its line must not get a second one.
TEST_P(RoundLogWays, EveryWayARoundEndsGivesItsOneLine) {
  const WayToEnd& way = GetParam();
  TestGame game;
  ASSERT_TRUE(game.startAndShow());
  ASSERT_NO_FATAL_FAILURE(openTwoFields(game));
  way.clicks(game);
  way.end(game);
  if (!game.form().terminateRequested()) closeTheWindow(game);
  game.endProgram();

  const QString log = game.appDir() + "Protokoll.tsv";
  EXPECT_EQ(roundsIn(log), way.logged);
  EXPECT_EQ(QFileInfo::exists(log), !way.logged.empty()) << "a round without a click leaves no file";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RoundLogWays,
    testing::Values(
        WayToEnd{"Finished",
                 [](TestGame& game) {
                   for (int n : {21, 12, 12, 21}) releaseOn(game, n);
                   ASSERT_EQ(game.form().game().GameState, core::gsEnded);
                 },
                 // "Noch einmal" starts a round that nobody plays.
                 [](TestGame& game) { game.form().sh_DeleteMouseUp(); },
                 {RoundRecord{{}, "Zwei.zrn", true, 2, 2, 2, 2, 0, {WrongClick{21, 12}, WrongClick{12, 21}}}}},
        WayToEnd{"Abbrechen",
                 halfARound,
                 // then a release on the stopped board starts a round that nobody plays
                 [](TestGame& game) {
                   game.form().sh_DeleteMouseUp();
                   releaseOn(game, 50);
                 },
                 {kHalfRound}},
        WayToEnd{"OeffnenAnotherPattern", halfARound,
                 [](TestGame& game) {
                   game.dialogs.openAnswers.push_back(game.writePattern("Andere.zrn", kTwoFields));
                   game.form().sh_OpenMouseUp();
                 },
                 {kHalfRound}},
        WayToEnd{"OeffnenCancelled", halfARound, [](TestGame& game) { game.form().sh_OpenMouseUp(); }, {kHalfRound}},
        WayToEnd{"OeffnenAFileThatDoesNotRead",
                 halfARound,
                 // the round goes on, and ends only when the window closes
                 [](TestGame& game) {
                   game.dialogs.openAnswers.push_back(game.patternDir() + "Fehlt.zrn");
                   game.form().sh_OpenMouseUp();
                   ASSERT_EQ(game.form().game().GameState, core::gsPlay);
                   releaseOn(game, 33);
                 },
                 {RoundRecord{{}, "Zwei.zrn", true, 2, 1, 1, 2, 0, {WrongClick{21, 12}, WrongClick{33, 21}}}}},
        WayToEnd{"Designer",
                 halfARound,
                 // "Abbruch" brings the stopped round back, which is over
                 [](TestGame& game) {
                   game.form().sh_designMouseUp();
                   game.form().sh_EEscMouseUp();
                 },
                 {kHalfRound}},
        WayToEnd{"DesignerClosed", halfARound, [](TestGame& game) { game.form().sh_designMouseUp(); }, {kHalfRound}},
        WayToEnd{"Ende", halfARound, [](TestGame& game) { game.form().sh_EndeMouseUp(); }, {kHalfRound}},
        WayToEnd{"ClosingTheWindow", halfARound, closeTheWindow, {kHalfRound}},
        WayToEnd{"LoggingOut", halfARound,
                 [](TestGame& game) {
                   EXPECT_TRUE(shell::agreesToEndSession(game.form(), [] { return true; }));
                   closeTheWindow(game);
                 },
                 {kHalfRound}},
        WayToEnd{"AbbrechenWithoutAClick", noClick, [](TestGame& game) { game.form().sh_DeleteMouseUp(); }, {}},
        WayToEnd{"EndeWithoutAClick", noClick, [](TestGame& game) { game.form().sh_EndeMouseUp(); }, {}}),
    [](const testing::TestParamInfo<WayToEnd>& info) { return std::string(info.param.name); });

// Rounds of several runs of the game go one after the other into the same
// log; what was there stays byte for byte, a foreign line included.
TEST(RoundLog, EachRoundIsAddedAfterTheLinesBeforeIt) {
  TestGame game;
  const QString log = game.appDir() + "Protokoll.tsv";
  const QByteArray before = core::roundLogHeader().toUtf8() + "\nvon Hand geschrieben\n";
  testing_support::writeFile(log, before);
  for (int run = 0; run < 2; ++run) {
    ASSERT_TRUE(run == 0 ? game.startAndShow() : game.startAgain());
    ASSERT_NO_FATAL_FAILURE(openTwoFields(game));
    halfARound(game);
    game.form().sh_EndeMouseUp();
  }
  game.endProgram();
  EXPECT_TRUE(testing_support::contentOf(log).startsWith(before));
  const QStringList lines = linesOf(log);
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(core::parseRoundLogLine(lines[1]), std::nullopt);
  EXPECT_TRUE(core::parseRoundLogLine(lines[2]));
  EXPECT_TRUE(core::parseRoundLogLine(lines[3]));
}

// The system layout keeps the log among the user's own data, and makes its folder.
TEST(RoundLog, TheSystemLayoutKeepsItInTheUsersDataFolder) {
  TestGame game(TestGame::Options{.systemLayout = true});
  game.environment["XDG_DATA_HOME"] = game.root() + "daten";
  ASSERT_TRUE(game.startAndShow());
  game.dialogs.openAnswers.push_back(game.writePattern("Zwei.zrn", kTwoFields));
  game.form().sh_OpenMouseUp();
  halfARound(game);
  game.form().sh_EndeMouseUp();
  game.endProgram();
  EXPECT_EQ(roundsIn(game.root() + "daten/kolvex/Protokoll.tsv"), std::vector<RoundRecord>{kHalfRound});
}

// A log that cannot be written costs the child nothing: no message, and the
// round ends as it would.
TEST(RoundLog, ALogThatCannotBeWrittenIsPassedOverInSilence) {
  TestGame game;
  ASSERT_TRUE(QDir().mkdir(game.appDir() + "Protokoll.tsv"));
  ASSERT_TRUE(game.startAndShow());
  ASSERT_NO_FATAL_FAILURE(openTwoFields(game));
  for (int n : {21, 12, 12, 21}) releaseOn(game, n);
  EXPECT_EQ(game.form().game().GameState, core::gsEnded);
  EXPECT_EQ(game.form().game().MessageShown, 1) << "the congratulation";
  game.form().sh_EndeMouseUp();
  ASSERT_EQ(game.dialogs.shown.size(), 1u) << "only the open dialog";
  EXPECT_EQ(game.dialogs.shown[0].kind, testing_support::ShownDialog::Kind::Open);
  EXPECT_TRUE(game.form().terminateRequested());
  EXPECT_TRUE(QFileInfo(game.appDir() + "Protokoll.tsv").isDir());
}

// A log of more rounds than are kept loses its oldest at the start, in one
// rewrite; the rounds played afterwards are added as ever.
TEST(RoundLog, TheStartDropsTheOldestRoundsBeyondTheBound) {
  TestGame game;
  const QString log = game.appDir() + "Protokoll.tsv";
  QByteArray before = core::roundLogHeader().toUtf8() + '\n';
  const int written = core::kRoundsKept + 3;
  for (int seconds = 1; seconds <= written; ++seconds)
    before += core::roundLogLine(RoundRecord{QDateTime(QDate(2026, 1, 5), QTime(9, 0)), "Blume", true, 12, 12, 12, 0,
                                             seconds, {}})
                  .toUtf8() +
              '\n';
  testing_support::writeFile(log, before);
  ASSERT_TRUE(game.startAndShow());
  ASSERT_NO_FATAL_FAILURE(openTwoFields(game));
  halfARound(game);
  game.form().sh_EndeMouseUp();
  game.endProgram();

  const QStringList lines = linesOf(log);
  ASSERT_EQ(lines.size(), 1 + core::kRoundsKept + 1);
  EXPECT_EQ(lines.front(), core::roundLogHeader());
  EXPECT_EQ(core::parseRoundLogLine(lines[1]).value_or(RoundRecord{}).seconds, 4) << "the three oldest are gone";
  EXPECT_EQ(core::parseRoundLogLine(lines[core::kRoundsKept]).value_or(RoundRecord{}).seconds, written);
  EXPECT_EQ(core::parseRoundLogLine(lines.back()).value_or(RoundRecord{}).pattern, "Zwei.zrn");
}

}  // namespace
