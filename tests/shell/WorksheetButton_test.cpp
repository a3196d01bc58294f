// SPDX-License-Identifier: GPL-3.0-or-later
// "Arbeitsblatt" in the designer as a teacher uses it: a pattern opened or
// drawn, the question "Leicht" or "Schwer" and the answer key, then the print
// dialog with its copies, pages and printing into a PDF file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <optional>
#include <vector>

#include "core/Field.h"
#include "core/RoundOrder.h"
#include "shell/WorksheetCommand.h"
#include "tests/patterns/PatternTestSupport.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestGame.h"

namespace {

using Rows = std::array<const char*, 10>;
using testing_support::PrintAnswer;
using testing_support::ShownDialog;

// Bound by reference, so the sheets are checked against the same heart the pattern tests use.
constexpr const Rows& kHeart = pattern_tests::kFilledHeartRows;

using testing_support::pageText;

int pageCount(const QString& pdf) {
  // When pdfinfo fails, for instance because the file was never written, outputOf gives empty
  // text, nothing matches and the result is -1, which equals no page count a test expects.
  const QRegularExpressionMatch pages =
      QRegularExpression(R"(Pages:\s+(\d+))").match(testing_support::outputOf("pdfinfo", {pdf}));
  return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// The words of a page in reading order, whatever the paper's margins moved.
QStringList wordsOf(const QString& text) { return text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts); }

// Reads back the order of the fields as printed. Only the text from the label up to the next
// "Kolvex" counts, so numbers elsewhere on the page stay out of the result.
std::vector<int> listedNumbers(const QString& page) {
  const qsizetype label = page.indexOf(QString::fromUtf8("Male diese Felder aus:"));
  const qsizetype footer = page.indexOf(QStringLiteral("Kolvex"), label);
  std::vector<int> numbers;
  // The word boundaries take whole numbers only: "12, 21" gives 12 and 21, while digits joined to
  // a letter give nothing.
  const QRegularExpression integer(R"(\b(\d+)\b)");
  for (auto match = integer.globalMatch(page.mid(label, footer - label)); match.hasNext();)
    numbers.push_back(match.next().captured(1).toInt());
  return numbers;
}

class WorksheetButton : public testing::Test {
 protected:
  // Every test starts in the designer with "Herz.zrn" written to disk but not yet opened; a test
  // that needs the heart on the grid calls openInTheDesigner(herz) first.
  void SetUp() override {
    ASSERT_TRUE(game.start());
    herz = game.writePattern("Herz.zrn", kHeart, core::rgb(230, 30, 60));
    form().sh_designMouseUp();
  }
  shell::TForm1& form() { return game.form(); }
  // The path has to be queued before the click, because the open dialog takes its answer during
  // the call and counts as closed when the queue is empty. The check makes sure the grid holds the
  // opened pattern before a test builds on it.
  void openInTheDesigner(const QString& path) {
    game.dialogs.openAnswers.push_back(path);
    form().sh_EOpenMouseUp();
    ASSERT_EQ(form().game().Pattern, form().game().PatternRecord.cells());
  }
  // The pointers refer to the entries of game.dialogs.shown and are no copies, so call it again
  // after a further click.
  std::vector<const ShownDialog*> shownOf(ShownDialog::Kind kind) const {
    std::vector<const ShownDialog*> found;
    for (const ShownDialog& shown : game.dialogs.shown)
      if (shown.kind == kind) found.push_back(&shown);
    return found;
  }
  QString pdf(const QString& name) const { return folder.path() + "/" + name; }

  testing_support::TestGame game;
  // Takes the printed PDFs, apart from the game's own folders, and is deleted with the fixture.
  // Its being empty therefore shows that nothing was printed.
  QTemporaryDir folder;
  QString herz;
};

TEST_F(WorksheetButton, AsksLeichtOrSchwerAndTheKeyThenPrintsThirtyCopiesOfBothPagesIntoAFile) {
  openInTheDesigner(herz);
  game.dialogs.choiceAnswers.push_back(platform::ChoiceAnswer{1, true});  // "Schwer", with the key
  game.dialogs.printAnswers.push_back(PrintAnswer{pdf("Klasse.pdf"), 30});

  form().sh_EWorksheetMouseUp();

  const std::vector<const ShownDialog*> questions = shownOf(ShownDialog::Kind::Choice);
  ASSERT_EQ(questions.size(), 1u);
  const platform::ChoiceQuestion& question = questions.front()->question;
  EXPECT_EQ(question.title, "Arbeitsblatt");
  EXPECT_EQ(question.answers, (QStringList{"Leicht", "Schwer"}));
  EXPECT_EQ(question.option, QString::fromUtf8("Lösung als zweite Seite mitdrucken"));
  EXPECT_TRUE(question.optionTicked);
  const std::vector<const ShownDialog*> printDialogs = shownOf(ShownDialog::Kind::Print);
  ASSERT_EQ(printDialogs.size(), 1u);
  // The print dialog is told the pages of one copy, sheet and key; the 30 copies are the printer's
  // affair.
  EXPECT_EQ(printDialogs.front()->pageCount, 2);

  // 30 copies of 2 pages each.
  ASSERT_EQ(pageCount(pdf("Klasse.pdf")), 60);
  const std::vector<int> firstSchwerRound = core::changingOrderOfRound(form().game().Pattern, 1);
  // The copies come collated, so odd pages are sheets and even pages are keys. Pages 1 and 2 are
  // the first copy, 59 and 60 the last: if both list the same numbers, the order was not drawn
  // anew between them.
  for (int page : {1, 2, 59, 60}) {
    SCOPED_TRACE(page);
    const QString text = pageText(pdf("Klasse.pdf"), page);
    EXPECT_TRUE(text.contains(QString::fromUtf8(page % 2 ? "Malen nach Zahlen: Herz" : "Lösung: Herz")));
    EXPECT_EQ(listedNumbers(text), firstSchwerRound);
  }
  // The drawing and the designer stay as they were.
  EXPECT_EQ(form().game().GameState, core::gsDesign);
  EXPECT_EQ(form().game().Pattern, form().game().PatternRecord.cells());
  EXPECT_EQ(shownOf(ShownDialog::Kind::Message).size(), 0u);
}

// The same pages as the command line writes, on whatever paper the printer has.
TEST_F(WorksheetButton, PrintsTheWordsTheCommandLineWritesForThePattern) {
  openInTheDesigner(herz);
  game.dialogs.choiceAnswers.push_back(platform::ChoiceAnswer{0, false});  // "Leicht", no key
  game.dialogs.printAnswers.push_back(PrintAnswer{pdf("Dialog.pdf")});
  form().sh_EWorksheetMouseUp();
  QString errors;
  QTextStream errorStream(&errors);
  // Without further options the command is expected to match the answers given above: "Leicht" and
  // no key.
  ASSERT_EQ(shell::runWorksheetCommand({"--arbeitsblatt", herz, "--pdf", pdf("Befehl.pdf")}, errorStream), 0);

  // Must come before the comparison: the text of a PDF that cannot be read is empty, and two empty
  // texts would count as equal.
  ASSERT_EQ(pageCount(pdf("Dialog.pdf")), 1);
  EXPECT_EQ(wordsOf(pageText(pdf("Dialog.pdf"), 1)), wordsOf(pageText(pdf("Befehl.pdf"), 1)));
}

// The game's order setting is the likelier answer: Enter gives it.
TEST_F(WorksheetButton, ProposesTheOrderTheGameIsSetTo) {
  // OrderedMode 1 has to propose "Leicht" (answer 0), and 0 has to propose "Schwer" (answer 1). No
  // answers are queued, so each question counts as closed and only its proposal matters.
  form().game().OrderedMode = 1;
  form().sh_EWorksheetMouseUp();
  form().game().OrderedMode = 0;
  form().sh_EWorksheetMouseUp();

  const std::vector<const ShownDialog*> questions = shownOf(ShownDialog::Kind::Choice);
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[0]->question.proposed, 0);
  EXPECT_EQ(questions[1]->question.proposed, 1);
}

// Takes the two places to back out in turn. The list of shown dialogs grows through the whole
// test, so the single print dialog counted at the end belongs to the second click.
TEST_F(WorksheetButton, ClosingTheQuestionOrThePrintDialogPrintsNothing) {
  openInTheDesigner(herz);
  form().sh_EWorksheetMouseUp();  // the question closed
  EXPECT_EQ(shownOf(ShownDialog::Kind::Print).size(), 0u);

  game.dialogs.choiceAnswers.push_back(platform::ChoiceAnswer{0, true});
  game.dialogs.printAnswers.push_back(std::nullopt);  // the print dialog closed
  form().sh_EWorksheetMouseUp();

  EXPECT_EQ(shownOf(ShownDialog::Kind::Print).size(), 1u);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 0);
  EXPECT_EQ(form().game().GameState, core::gsDesign);
  // Backing out is no error, so the teacher is told nothing.
  EXPECT_EQ(shownOf(ShownDialog::Kind::Message).size(), 0u);
}

// A drawing begun with "Neu" or changed since it was opened is not yet the
// pattern of that name: its sheet has the heading alone.
TEST_F(WorksheetButton, ADrawingNotYetSavedHasTheHeadingWithoutAName) {
  openInTheDesigner(herz);
  form().Shape1MouseUp(5, 5);  // field 1 drawn as well
  game.dialogs.choiceAnswers.push_back(platform::ChoiceAnswer{0, true});
  game.dialogs.printAnswers.push_back(PrintAnswer{pdf("Entwurf.pdf")});

  form().sh_EWorksheetMouseUp();

  ASSERT_EQ(pageCount(pdf("Entwurf.pdf")), 2);
  const QString sheet = pageText(pdf("Entwurf.pdf"), 1);
  // The multiline option lets ^ and $ match at every line of the page, so the heading must fill
  // its line; "Malen nach Zahlen: Herz" would not match.
  EXPECT_TRUE(sheet.contains(QRegularExpression("^Malen nach Zahlen\\s*$", QRegularExpression::MultilineOption)))
      << sheet.toStdString();
  EXPECT_FALSE(sheet.contains("Herz"));
  // In ascending order the added field 1 comes first, which shows that the sheet is made from the
  // drawing on the grid and not from the file opened before.
  EXPECT_EQ(listedNumbers(sheet).front(), 1);
  EXPECT_TRUE(
      pageText(pdf("Entwurf.pdf"), 2)
          .contains(QRegularExpression(QString::fromUtf8("^Lösung\\s*$"), QRegularExpression::MultilineOption)));
}

TEST_F(WorksheetButton, APrinterThatRefusesIsToldAndTheDrawingStays) {
  openInTheDesigner(herz);
  const core::Grid drawing = form().game().Pattern;
  game.dialogs.choiceAnswers.push_back(platform::ChoiceAnswer{1, false});
  // The folder "kein/Ordner" does not exist, so the printer cannot write its file there.
  game.dialogs.printAnswers.push_back(PrintAnswer{pdf("kein/Ordner/blatt.pdf")});

  form().sh_EWorksheetMouseUp();

  ASSERT_EQ(game.dialogs.messages().size(), 1u);
  EXPECT_TRUE(game.dialogs.messages().front().startsWith("Kein Drucker gefunden."));
  EXPECT_EQ(form().game().GameState, core::gsDesign);
  EXPECT_EQ(form().game().Pattern, drawing);
}

}  // namespace
