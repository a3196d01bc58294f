// SPDX-License-Identifier: GPL-3.0-or-later
// "Neu" and "Öffnen" in the designer replace the drawing on the board: an
// unsaved drawing is offered for saving first, and stays when the teacher
// takes the command back or the save does not happen.

#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "tests/patterns/PatternTestSupport.h"
#include "tests/support/TestGame.h"

using namespace core;
using namespace pattern_tests;
using platform::ModalResult;

namespace {

// Checks the two designer commands that replace the board, New and Open, against the answers a
// teacher can give to the save question. Each case draws or leaves the board empty, queues the
// answers for up to three kinds of dialog, runs one command and compares the board, the dirty
// flag, the dialogs shown and the file Neu.zrn. The drawing may disappear only when it was saved
// or declined and, for Open, only when a readable file really takes its place. A last test follows
// New with finishing and expects no second question.
const std::set<int> kDrawing{12, 13, 22};
// Compared with the first dialog shown, to tell the save question from later dialogs and error
// messages.
const char kQuestion[] = "Muster noch nicht gespeichert!\r\rMuster speichern?";

enum class Command { New, Open };
// What the board must hold after the command: the clicked fields, nothing, or the pattern from
// Herz.zrn.
enum class Board { Drawing, Empty, Heart };

// The members up to openAs are input, the rest is expectation. An empty saveAs or openAs leaves
// that dialog without an answer, which counts as cancelled.
struct ReplaceCase {
  const char* name;
  Command command;
  bool drawn;  // fields were clicked since the designer opened
  // Used up in order: the first answers the save question, a second one the message about an
  // unreadable file.
  std::vector<ModalResult> answers;
  std::optional<QString> saveAs;  // answer of the save dialog, in the pattern folder
  std::optional<QString> openAs;  // answer of the open dialog, in the pattern folder
  bool asked;
  Board board;
  bool dirty;
  bool saved;  // "Neu.zrn" holds the drawing
};

// Makes the test library print a failing case by name instead of as raw bytes.
void PrintTo(const ReplaceCase& c, std::ostream* out) { *out << c.name; }

class DesignerReplace : public testing::TestWithParam<ReplaceCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(game.start()); }
  shell::TForm1& form() { return game.form(); }
  testing_support::TestGame game;
};

// All files and answers are prepared before the command runs, because the command works through
// its dialogs in a single call.
TEST_P(DesignerReplace, ReplacesTheDrawingOnlyWhenSavedOrLetGo) {
  const ReplaceCase& c = GetParam();
  game.writePattern("Herz.zrn", kHeartRows);
  // Seven bytes where a pattern file has 132, so opening it must fail.
  writeFileBytes(game.patternDir() + "Kaputt.zrn", "zu kurz");
  form().sh_designMouseUp();
  // Without a click the board stays unchanged since entering, and the command has nothing to ask
  // about.
  if (c.drawn)
    for (int n : kDrawing) form().DesignToggle(fieldOfNumber(n));
  for (ModalResult m : c.answers) game.dialogs.messageAnswers.push_back(m);
  if (c.saveAs) game.dialogs.saveAnswers.push_back(game.patternDir() + *c.saveAs);
  if (c.openAs) game.dialogs.openAnswers.push_back(game.patternDir() + *c.openAs);

  if (c.command == Command::New)
    form().sh_ENeuMouseUp();
  else
    form().sh_EOpenMouseUp();

  const auto& shown = game.dialogs.shown;
  // Only the first dialog counts, since the question has to come before the save or open dialog.
  const bool asked = !shown.empty() && shown.front().text == kQuestion;
  EXPECT_EQ(asked, c.asked);
  if (asked) {
    EXPECT_EQ(shown.front().buttons, (platform::MsgDlgButtons{platform::MsgDlgBtn::Yes, platform::MsgDlgBtn::No,
                                                              platform::MsgDlgBtn::Cancel}));
  }
  // Picks the cases whose only answer is Cancel. OpenTakenBack also has Herz.zrn waiting for the
  // open dialog, so a single logged dialog proves that the file was never asked for.
  if (c.answers == std::vector<ModalResult>{ModalResult::Cancel}) {
    EXPECT_EQ(shown.size(), 1u) << "a command taken back shows no further dialog";
  }
  const std::set<int> expected = c.board == Board::Drawing ? kDrawing
                                 : c.board == Board::Heart ? fieldsOfRows(kHeartRows)
                                                           : std::set<int>{};
  EXPECT_EQ(fieldsOf(form().game().Pattern), expected);
  // The flag is a byte in the game's state and is turned into a bool to be comparable with the
  // expectation.
  EXPECT_EQ(bool(form().game().DesignDirty), c.dirty);
  // Holds in every case: neither command leaves the designer, whether it succeeded or not.
  EXPECT_EQ(form().game().GameState, gsDesign);

  const QString savedPath = game.patternDir() + "Neu.zrn";
  EXPECT_EQ(QFile::exists(savedPath), c.saved);
  if (c.saved) {
    core::PatternRecord record;
    const QByteArray bytes = fileBytes(savedPath);
    // Guards the copy into the record, which needs the full 132 bytes.
    ASSERT_EQ(bytes.size(), 132);
    std::copy(bytes.begin(), bytes.end(), record.bytes.begin());
    EXPECT_EQ(fieldsOf(record.cells()), kDrawing);
  }
}

// OpenDrawingSaved, traced: Yes answers the question, Neu.zrn receives fields 12, 13 and 22, then
// Herz.zrn is opened, so the board shows the heart and is clean. In OpenBadFileAfterNo the No lets
// the drawing go, Kaputt.zrn is refused, OK closes the message, and the drawing is still there and
// dirty.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesignerReplace,
    testing::Values(
        ReplaceCase{"NewWithNothingDrawn", Command::New, false, {}, {}, {}, false, Board::Empty, false, false},
        ReplaceCase{"NewDrawingLetGo", Command::New, true, {ModalResult::No}, {}, {}, true, Board::Empty, false, false},
        ReplaceCase{
            "NewDrawingSaved", Command::New, true, {ModalResult::Yes}, "Neu.zrn", {}, true, Board::Empty, false, true},
        ReplaceCase{"NewSaveDialogCancelled",
                    Command::New,
                    true,
                    {ModalResult::Yes},
                    {},
                    {},
                    true,
                    Board::Drawing,
                    true,
                    false},
        ReplaceCase{"NewSaveFailed",
                    Command::New,
                    true,
                    {ModalResult::Yes},
                    "Fehlt/Neu.zrn",
                    {},
                    true,
                    Board::Drawing,
                    true,
                    false},
        ReplaceCase{
            "NewTakenBack", Command::New, true, {ModalResult::Cancel}, {}, {}, true, Board::Drawing, true, false},
        ReplaceCase{
            "OpenWithNothingDrawn", Command::Open, false, {}, {}, "Herz.zrn", false, Board::Heart, false, false},
        ReplaceCase{"OpenDrawingLetGo",
                    Command::Open,
                    true,
                    {ModalResult::No},
                    {},
                    "Herz.zrn",
                    true,
                    Board::Heart,
                    false,
                    false},
        ReplaceCase{"OpenDrawingSaved",
                    Command::Open,
                    true,
                    {ModalResult::Yes},
                    "Neu.zrn",
                    "Herz.zrn",
                    true,
                    Board::Heart,
                    false,
                    true},
        ReplaceCase{"OpenTakenBack",
                    Command::Open,
                    true,
                    {ModalResult::Cancel},
                    {},
                    "Herz.zrn",
                    true,
                    Board::Drawing,
                    true,
                    false},
        // Let go for a file that then never came: the drawing is still there and still unsaved.
        ReplaceCase{"OpenDialogCancelledAfterNo",
                    Command::Open,
                    true,
                    {ModalResult::No},
                    {},
                    {},
                    true,
                    Board::Drawing,
                    true,
                    false},
        ReplaceCase{"OpenBadFileAfterNo",
                    Command::Open,
                    true,
                    {ModalResult::No, ModalResult::OK},
                    {},
                    "Kaputt.zrn",
                    true,
                    Board::Drawing,
                    true,
                    false}),
    [](const testing::TestParamInfo<ReplaceCase>& info) { return std::string(info.param.name); });

// After "Neu" the board holds nothing to save, so "Fertig" leaves without the
// question, back to the pattern played before.
TEST(DesignerReplaceThenFinish, FinishAfterNewAsksNothing) {
  // Built here without the fixture, because this test has no case table to run through.
  testing_support::TestGame game;
  ASSERT_TRUE(game.start());
  const QString heart = game.writePattern("Herz.zrn", kHeartRows);
  game.dialogs.openAnswers.push_back(heart);
  game.form().sh_OpenMouseUp();
  // Makes sure the heart was really loaded; otherwise the comparison at the end would say nothing
  // about restoring it.
  ASSERT_EQ(game.form().game().GameState, gsPlay);
  game.form().sh_DeleteMouseUp();  // "Abbrechen": the designer is entered from the end of a round
  game.form().sh_designMouseUp();
  game.form().DesignToggle(fieldOfNumber(45));
  // Declines saving field 45, so New empties the board and clears the dirty flag.
  game.dialogs.messageAnswers.push_back(ModalResult::No);
  game.form().sh_ENeuMouseUp();
  // Removes the question asked by New; left in the log, it would look as if finishing had asked.
  game.dialogs.shown.clear();

  game.form().sh_EFertigMouseUp();

  EXPECT_TRUE(game.dialogs.messages().empty());
  // The heart is in the record, so finishing restores it and needs no open dialog to find a
  // pattern.
  EXPECT_EQ(game.form().game().GameState, gsEnded);
  EXPECT_EQ(fieldsOf(game.form().game().Pattern), fieldsOfRows(kHeartRows));
}

}  // namespace
