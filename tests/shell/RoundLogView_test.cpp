// SPDX-License-Identifier: GPL-3.0-or-later
// "Protokoll" in the designer: after a child's round the teacher reads the
// summary, prints it and empties the log. The round is played through the
// game's own handlers; the pages are read back from PDF files.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/RoundRecord.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestFiles.h"
#include "tests/shell/TwoFieldRound.h"
#include "tests/support/TestGame.h"

using testing_support::PrintAnswer;
using testing_support::ShownDialog;
using testing_support::TestGame;
using platform::ModalResult;
using platform::PageViewAnswer;

namespace {

// The values are positions in the lists that the view offers: 0 and 1 pick "Drucken …" and
// "Protokoll löschen …" from its actions, and kToday picks "Heute" from its periods. Reordering
// either list in the view means changing them here.
constexpr int kPrint = 0;
constexpr int kEmpty = 1;
constexpr int kToday = 0;

using round_log_testing::kTwoFields;
using round_log_testing::releaseOn;

// The child clicks 21 when 12 is asked, then 12; the teacher opens the designer.
void aRoundWithAReversalThenTheDesigner(TestGame& game) {
  // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
  // as well.
  ASSERT_TRUE(game.startAndShow());
  // The answer has to be queued before the handler runs, because the dialog takes it while the
  // handler is at work.
  game.dialogs.openAnswers.push_back(game.writePattern("Zwei.zrn", kTwoFields));
  game.form().sh_OpenMouseUp();
  // The first number asked must be 12; only then is the click on 21 a reversal of its digits.
  ASSERT_EQ(game.form().game().Target, 12);
  releaseOn(game, 21);
  releaseOn(game, 12);
  // One field of two is done here. Entering the designer ends the unfinished round, and that gives
  // it its line in the log.
  game.form().sh_designMouseUp();
  ASSERT_EQ(game.form().game().GameState, core::gsDesign);
}

std::vector<ShownDialog> shownOf(const TestGame& game, ShownDialog::Kind kind) {
  std::vector<ShownDialog> shown;
  for (const ShownDialog& dialog : game.dialogs.shown)
    if (dialog.kind == kind) shown.push_back(dialog);
  return shown;
}

// The reversal must appear twice, in the row of counts and in the list of single mistakes. The
// \\s+ accepts whatever gap the page text has between label and count, and the \\b keeps a count
// such as 12 from passing as 1.
bool countsTheReversal(const QString& page) {
  return page.contains(QRegularExpression(QStringLiteral("Zahlendreher \\(21 statt 12\\)\\s+1\\b"))) &&
         page.contains(QStringLiteral("21 statt 12: 1-mal"));
}

TEST(RoundLogView, TheTeacherSeesTheReversalPrintsItAndEmptiesTheLog) {
  TestGame game;
  ASSERT_NO_FATAL_FAILURE(aRoundWithAReversalThenTheDesigner(game));
  const QString log = game.appDir() + "Protokoll.tsv";
  // Without this check, the later one that the log is gone would also pass if no log had ever been
  // written.
  ASSERT_TRUE(QFileInfo::exists(log));

  // One answer is used for each showing: views[0] prints, views[1] empties, and nullopt closes
  // views[2].
  game.dialogs.pageViewAnswers = {PageViewAnswer{kPrint, kToday}, PageViewAnswer{kEmpty, kToday}, std::nullopt};
  game.dialogs.printAnswers.push_back(PrintAnswer{game.printedPdf()});
  game.dialogs.messageAnswers.push_back(ModalResult::Yes);
  game.form().sh_ELogMouseUp();

  const std::vector<ShownDialog> views = shownOf(game, ShownDialog::Kind::PageView);
  ASSERT_EQ(views.size(), 3u) << "the view comes back after printing and after emptying";
  EXPECT_EQ(views[0].text, "Protokoll");
  EXPECT_EQ(views[0].choices, (QStringList{"Heute", "Letzte 7 Tage", "Letzte 30 Tage", "Alle Runden"}));
  // The view opens on position 1, while the answers choose position 0, so the later check on
  // views[2] can tell a kept choice from a fresh default.
  EXPECT_EQ(views[0].chosen, 1) << "the last seven days first";
  EXPECT_EQ(views[0].actions, (QStringList{"Drucken …", "Protokoll löschen …"}));
  EXPECT_TRUE(countsTheReversal(views[0].pageText)) << views[0].pageText.toStdString();
  EXPECT_TRUE(views[0].pageText.contains(QStringLiteral("Zwei"))) << "the pattern's name without .zrn";

  // The page printed is today's, as chosen when "Drucken" was pressed.
  const QString printed = testing_support::pageText(game.printedPdf(), 1);
  EXPECT_TRUE(countsTheReversal(printed)) << printed.toStdString();
  EXPECT_TRUE(printed.contains(QStringLiteral("Zeitraum: heute,")));

  const std::vector<ShownDialog> questions = shownOf(game, ShownDialog::Kind::Message);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].text, "Protokoll wirklich löschen?");
  EXPECT_EQ(questions[0].buttons, (platform::MsgDlgButtons{platform::MsgDlgBtn::Yes, platform::MsgDlgBtn::No}));

  EXPECT_FALSE(QFileInfo::exists(log));
  EXPECT_EQ(views[2].chosen, kToday) << "the period chosen stays";
  EXPECT_TRUE(views[2].pageText.contains(QStringLiteral("In diesem Zeitraum wurde keine Runde gespielt.")))
      << views[2].pageText.toStdString();
  EXPECT_EQ(game.form().game().GameState, core::gsDesign);
}

// Only "Ja" empties the log; "Nein" and a question closed without an answer
// keep every line.
TEST(RoundLogView, OnlyYesEmptiesTheLog) {
  for (const ModalResult answer : {ModalResult::No, ModalResult::Cancel}) {
    SCOPED_TRACE(int(answer));
    // Each answer gets a fresh game, so the log holds just the one round.
    TestGame game;
    ASSERT_NO_FATAL_FAILURE(aRoundWithAReversalThenTheDesigner(game));
    const QString log = game.appDir() + "Protokoll.tsv";
    const QByteArray before = testing_support::contentOf(log);
    game.dialogs.pageViewAnswers = {PageViewAnswer{kEmpty, 1}, std::nullopt};
    game.dialogs.messageAnswers.push_back(answer);
    game.form().sh_ELogMouseUp();
    EXPECT_EQ(testing_support::contentOf(log), before);
    const std::vector<ShownDialog> views = shownOf(game, ShownDialog::Kind::PageView);
    ASSERT_EQ(views.size(), 2u);
    // Two missing or empty logs would compare equal too; the reversal on the second view shows
    // that the round is still there.
    EXPECT_TRUE(countsTheReversal(views[1].pageText));
  }
}

// A log that cannot be removed is said so, with its place, and is read as ever.
TEST(RoundLogView, ALogThatCannotBeEmptiedIsSaidSo) {
  TestGame game;
  ASSERT_TRUE(game.startAndShow());
  const QString log = game.appDir() + "Protokoll.tsv";
  // A folder with something in it stands under the log's name, so removing it as a file or as an
  // empty folder fails, whatever rights the tests run with.
  ASSERT_TRUE(QDir().mkpath(log + "/darin"));
  game.form().sh_designMouseUp();
  game.dialogs.pageViewAnswers = {PageViewAnswer{kEmpty, 1}, std::nullopt};
  // Yes answers the question, and OK closes the message about the failure, which is therefore
  // messages[1].
  game.dialogs.messageAnswers = {ModalResult::Yes, ModalResult::OK};
  game.form().sh_ELogMouseUp();
  const std::vector<QString> messages = game.dialogs.messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_TRUE(messages[1].startsWith(QStringLiteral("Das Protokoll konnte nicht gelöscht werden:")));
  EXPECT_TRUE(messages[1].contains(log));
  EXPECT_TRUE(QFileInfo(log).isDir());
}

}  // namespace
