// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <functional>

#include "tests/patterns/PatternTestSupport.h"
#include "tests/support/TestGame.h"

using namespace core;
using namespace pattern_tests;
using platform::ModalResult;
using platform::MsgDlgBtn;
using platform::MsgDlgType;
using testing_support::ShownDialog;

namespace {

// Covers the ways out of the designer: cancelling, finishing with nothing drawn, and finishing
// with the save question answered No, Yes or not at all. A test prepares PatternRecord and the
// round's counters, enters with sh_designMouseUp, draws with DesignToggle, queues the dialogs'
// answers and then calls the leaving command. Leaving without a save brings the pattern back from
// PatternRecord, and what happens next depends on whether that pattern is empty and whether its
// round was finished. A successful save starts a new round with the drawing, while a save that
// does not happen leaves the designer open.
const std::array<const char*, 10> kCorner{"##........", "#.........", "..........", "..........", "..........",
                                          "..........", "..........", "..........", "..........", ".........."};
// The same corner as field numbers, counted row by row from 1 with ten fields to a row: row 0
// gives 1 and 2, and the first field of row 1 gives 11.
const std::set<int> kCornerFields{1, 2, 11};

class DesignerExit : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game.start()); }

  shell::TForm1& form() { return game.form(); }
  // Counts over the whole log since the game started, so a dialog answered during the setup would
  // be counted too. The tests that use it therefore fill the record directly instead of opening a
  // file first.
  int countShown(ShownDialog::Kind kind) {
    return int(std::count_if(game.dialogs.shown.begin(), game.dialogs.shown.end(),
                             [kind](const ShownDialog& d) { return d.kind == kind; }));
  }
  // Fills the record only and leaves Pattern alone. When the corner later appears in Pattern, it
  // can only have been restored from the record.
  void putCornerIntoRecord() {
    Grid cells{};
    for (int n : kCornerFields) cells[std::size_t(gridIndex(fieldOfNumber(n)))] = 1;
    form().game().PatternRecord.setCells(cells);
  }

  testing_support::TestGame game;
};

// ---- the ways out that do not save ----

enum class Leave { Cancel, FinishClean, FinishAnsweredNo };
// What the designer finds in PatternRecord when it is left. With EmptyAndAFileOpened the record is
// just as empty, but the open dialog that follows is answered with a file.
enum class Record { Empty, EmptyAndAFileOpened, Filled, FilledAfterAFinishedRound };

// The first three members set up the case; state, openDialogShown and congratulated are what must
// hold after leaving.
struct ExitCase {
  const char* name;
  Leave leave;
  Record record;
  std::uint8_t state;
  bool openDialogShown;
  bool congratulated;
};

// Adds the parameter through WithParamInterface because DesignerExit already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class DesignerLeaving : public DesignerExit, public testing::WithParamInterface<ExitCase> {};

TEST_P(DesignerLeaving, GoesWhereTheRestoredPatternLeads) {
  const ExitCase& c = GetParam();
  const QString opened = game.writePattern("Ecke.zrn", kCorner);
  if (c.record == Record::Filled || c.record == Record::FilledAfterAFinishedRound) putCornerIntoRecord();
  // Only this case answers the open dialog; in the plain Empty case the dialog finds no answer and
  // ends as cancelled.
  if (c.record == Record::EmptyAndAFileOpened) game.dialogs.openAnswers.push_back(opened);
  // Decides between the two filled cases: the same restored corner leads to the congratulation
  // only when its round was done.
  form().game().RoundDone = c.record == Record::FilledAfterAFinishedRound;
  // An arbitrary value other than 0, so that a reset by a new round would show.
  form().game().Errors = 7;
  // Every case enters from gsEnded, so an expected gsChoose or gsPlay must come from the leaving
  // itself.
  form().game().GameState = gsEnded;
  form().sh_designMouseUp();
  // Column 8 in row 8 is field 8 * 10 + 8 + 1 = 89, which lies outside the corner. FinishClean
  // skips the click, since a changed drawing would bring up the save question.
  if (c.leave != Leave::FinishClean) form().DesignToggle({8, 8});

  switch (c.leave) {
    case Leave::Cancel: form().sh_EEscMouseUp(); break;
    case Leave::FinishClean: form().sh_EFertigMouseUp(); break;
    case Leave::FinishAnsweredNo:
      // Must be queued before the command, which shows the question and goes on within the same
      // call.
      game.dialogs.messageAnswers.push_back(ModalResult::No);
      form().sh_EFertigMouseUp();
      break;
  }

  // Compared as int so that a failure prints numbers; the state is a byte and would be printed as
  // a character.
  EXPECT_EQ(int(form().game().GameState), int(c.state));
  EXPECT_EQ(countShown(ShownDialog::Kind::Open), c.openDialogShown ? 1 : 0);
  EXPECT_EQ(countShown(ShownDialog::Kind::Save), 0);
  // MessageShown is the trace the congratulation leaves, and it is checked for its absence in the
  // other cases too.
  EXPECT_EQ(form().game().MessageShown != 0, c.congratulated);
  if (c.record == Record::Empty) {
    EXPECT_TRUE(form().game().PatternIsEmpty());
  } else {
    EXPECT_EQ(fieldsOf(form().game().Pattern), kCornerFields) << "the drawn field 89 is dropped";
  }
  // With an empty record the way leads to choosing or playing another pattern, so the old counters
  // are compared only where the old pattern comes back.
  if (c.record == Record::Filled || c.record == Record::FilledAfterAFinishedRound) {
    EXPECT_EQ(form().game().Errors, 7) << "leaving without saving keeps the round's counters";
  }
  // isVisibleTo asks whether the control would show if the window did, so the check also works
  // when the window itself is not on the screen.
  EXPECT_FALSE(form().screen().controls().spot(screen::sh_EFertig)->isVisibleTo(&form().window()));
}

// For CancelAfterAFinishedRound the record holds the corner and RoundDone is set: field 89 is
// dropped, fields 1, 2 and 11 return, no open dialog appears, the state is gsEnded and the
// congratulation shows. CancelWithoutPattern finds nothing to restore, so the open dialog comes
// up, is cancelled, and the state becomes gsChoose.
constexpr ExitCase kExitCases[] = {
    {"CancelWithoutPattern", Leave::Cancel, Record::Empty, gsChoose, true, false},
    {"CancelWithoutPatternThenAFileOpened", Leave::Cancel, Record::EmptyAndAFileOpened, gsPlay, true, false},
    {"CancelAfterAFinishedRound", Leave::Cancel, Record::FilledAfterAFinishedRound, gsEnded, false, true},
    {"CancelWithAPattern", Leave::Cancel, Record::Filled, gsEnded, false, false},
    {"FinishCleanWithoutPattern", Leave::FinishClean, Record::Empty, gsChoose, true, false},
    {"FinishCleanThenAFileOpened", Leave::FinishClean, Record::EmptyAndAFileOpened, gsPlay, true, false},
    {"FinishCleanAfterAFinishedRound", Leave::FinishClean, Record::FilledAfterAFinishedRound, gsEnded, false, true},
    {"FinishCleanWithAPattern", Leave::FinishClean, Record::Filled, gsEnded, false, false},
    {"FinishNoWithoutPattern", Leave::FinishAnsweredNo, Record::Empty, gsChoose, true, false},
    {"FinishNoAfterAFinishedRound", Leave::FinishAnsweredNo, Record::FilledAfterAFinishedRound, gsEnded, false, true},
    {"FinishNoWithAPattern", Leave::FinishAnsweredNo, Record::Filled, gsEnded, false, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, DesignerLeaving, testing::ValuesIn(kExitCases),
                         [](const testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

// Opening a file inside the designer also fills the record, so cancelling returns to that file and
// not to what was there before the designer. The two clicks turn 1, 2, 11 into 2, 11, 55, and
// cancelling must undo both the removal and the addition.
TEST_F(DesignerExit, CancelRestoresTheOpenedPatternOverTheDrawing) {
  const QString path = game.writePattern("Ecke.zrn", kCorner, core::clRed);
  form().sh_designMouseUp();
  game.dialogs.openAnswers.push_back(path);
  form().sh_EOpenMouseUp();
  form().DesignToggle(fieldOfNumber(1));   // removed
  form().DesignToggle(fieldOfNumber(55));  // added

  form().sh_EEscMouseUp();

  EXPECT_EQ(fieldsOf(form().game().Pattern), kCornerFields);
  EXPECT_EQ(form().game().GameState, gsEnded);
  // Red comes from the file; drawings saved elsewhere in these tests without choosing a colour are
  // blue.
  EXPECT_EQ(form().game().PaintColor, core::clRed);
  EXPECT_TRUE(form().game().DesignDirty) << "cancel does not forget that the drawing changed";
}

TEST_F(DesignerExit, FinishAsksAboutAnUnsavedDrawing) {
  form().sh_designMouseUp();
  form().DesignToggle({0, 0});
  game.dialogs.messageAnswers.push_back(ModalResult::No);

  form().sh_EFertigMouseUp();

  ASSERT_FALSE(game.dialogs.shown.empty());
  // Taken from the front of the log because the record is empty: after No the designer goes on to
  // the open dialog, which is logged behind the question.
  const ShownDialog& question = game.dialogs.shown.front();
  EXPECT_EQ(question.kind, ShownDialog::Kind::Message);
  EXPECT_EQ(question.text, QString("Muster noch nicht gespeichert!\r\rMuster speichern?"));
  EXPECT_EQ(question.type, MsgDlgType::Warning);
  // There is no Cancel button here, unlike in the question asked when the window is closed.
  EXPECT_EQ(question.buttons, (platform::MsgDlgButtons{MsgDlgBtn::Yes, MsgDlgBtn::No}));
  EXPECT_EQ(question.helpContext, 0);
  EXPECT_EQ(question.escape, platform::EscapeKey::LikeClosing);
}

// The question closed through the window system or with Escape was not
// answered: "Fertig" is taken back and nothing changes.
TEST_F(DesignerExit, FinishWithTheQuestionClosedKeepsTheDesignerOpenWithTheDrawing) {
  // The record and the drawing share no field, so a pattern restored by mistake would show up at
  // once as 1, 2 and 11.
  putCornerIntoRecord();
  form().game().Errors = 3;
  form().sh_designMouseUp();
  for (int n : {45, 46}) form().DesignToggle(fieldOfNumber(n));
  // Taken after the clicks, so the picture already contains the two drawn squares.
  const QImage screenBefore = form().screen().pictures().ScreenBmp.image();
  // Cancel is what the dialog returns when it is closed without pressing one of its two buttons.
  game.dialogs.messageAnswers.push_back(ModalResult::Cancel);

  form().sh_EFertigMouseUp();

  // Exactly one message: the question is neither repeated nor followed by another one.
  ASSERT_EQ(game.dialogs.messages(),
            std::vector<QString>{QStringLiteral("Muster noch nicht gespeichert!\r\rMuster speichern?")});
  EXPECT_EQ(form().game().GameState, gsDesign);
  EXPECT_EQ(fieldsOf(form().game().Pattern), (std::set<int>{45, 46}));
  EXPECT_TRUE(form().game().DesignDirty);
  EXPECT_EQ(form().game().Errors, 3);
  EXPECT_TRUE(form().screen().controls().spot(screen::sh_EFertig)->isVisibleTo(&form().window()));
  EXPECT_EQ(form().screen().pictures().ScreenBmp.image(), screenBefore) << "the board was redrawn";
  EXPECT_EQ(countShown(ShownDialog::Kind::Open), 0);
  EXPECT_EQ(countShown(ShownDialog::Kind::Save), 0);
}

// ---- "Fertig" answered "&Ja" ----

// Ways a save can fail to happen; the drawing must survive each.
struct UnsavedCase {
  const char* name;
  std::function<void(testing_support::TestGame&)> answer;  // queues the dialogs' answers after "&Ja"
  // Messages beyond the save question itself: none after a cancelled save dialog, one for the
  // overwrite question or the failure message.
  int messagesAfterQuestion;
};

class DesignerFinishUnsaved : public DesignerExit, public testing::WithParamInterface<UnsavedCase> {};

// Yes alone must not end the designer. The record, the counters and the painted fields get
// recognisable values beforehand, so that a restored pattern or a newly started round would be
// noticed.
TEST_P(DesignerFinishUnsaved, KeepsTheDesignerOpenWithTheDrawing) {
  // Gives OverwriteDeclined a file to collide with; its bytes are compared at the end in every
  // case.
  const QString existing = game.writePattern("Ecke.zrn", kCorner);
  const QByteArray existingBytes = fileBytes(existing);
  putCornerIntoRecord();
  form().game().Errors = 3;
  // A new round clears Painted, so a 1 that survives shows that none was started.
  form().game().Painted[0] = 1;
  form().sh_designMouseUp();
  form().DesignToggle(fieldOfNumber(45));
  form().DesignToggle(fieldOfNumber(46));
  game.dialogs.messageAnswers.push_back(ModalResult::Yes);
  // Runs after Yes was queued because the answers are used in order: Yes belongs to the save
  // question, and whatever a case adds belongs to the dialogs behind it.
  GetParam().answer(game);

  form().sh_EFertigMouseUp();

  EXPECT_EQ(form().game().GameState, gsDesign);
  EXPECT_EQ(fieldsOf(form().game().Pattern), (std::set<int>{45, 46}));
  EXPECT_TRUE(form().game().DesignDirty);
  EXPECT_EQ(form().game().Errors, 3) << "no new round was started";
  EXPECT_EQ(form().game().Painted[0], 1);
  EXPECT_TRUE(form().screen().controls().spot(screen::sh_EFertig)->isVisibleTo(&form().window()));
  EXPECT_EQ(countShown(ShownDialog::Kind::Open), 0);
  EXPECT_EQ(int(game.dialogs.messages().size()), 1 + GetParam().messagesAfterQuestion);
  EXPECT_EQ(fileBytes(existing), existingBytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, DesignerFinishUnsaved,
                         testing::Values(UnsavedCase{"SaveDialogCancelled", [](testing_support::TestGame&) {}, 0},
                                         UnsavedCase{"OverwriteDeclined",
                                                     [](testing_support::TestGame& g) {
                                                       g.dialogs.saveAnswers.push_back(g.patternDir() + "Ecke.zrn");
                                                       // Abort is the second message answer in the queue
                                                       // and so reaches the overwrite question.
                                                       g.dialogs.messageAnswers.push_back(ModalResult::Abort);
                                                     },
                                                     1},
                                         UnsavedCase{"WriteFailed",
                                                     [](testing_support::TestGame& g) {
                                                       g.dialogs.saveAnswers.push_back(g.patternDir() +
                                                                                       "Fehlt/Neu.zrn");
                                                     },
                                                     1}),
                         [](const testing::TestParamInfo<UnsavedCase>& info) { return std::string(info.param.name); });

// Errors, Painted and RoundDone start with values other than 0; otherwise the checks for a fresh
// round would pass without any reset.
TEST_F(DesignerExit, FinishWithASuccessfulSaveStartsARoundWithTheDrawing) {
  form().game().Errors = 3;
  form().game().Painted.fill(1);
  form().game().RoundDone = 1;
  form().sh_designMouseUp();
  for (int n : {23, 24, 33}) form().DesignToggle(fieldOfNumber(n));
  const QString path = game.patternDir() + "Neu.zrn";
  game.dialogs.messageAnswers.push_back(ModalResult::Yes);
  // Answers the save dialog that follows Yes. The file does not exist yet, so no overwrite answer
  // is needed.
  game.dialogs.saveAnswers.push_back(path);

  form().sh_EFertigMouseUp();

  const QByteArray saved = fileBytes(path);
  // The copy below relies on this length, so a wrong size has to end the test here.
  ASSERT_EQ(saved.size(), 132);
  core::PatternRecord record;
  std::copy(saved.begin(), saved.end(), record.bytes.begin());
  EXPECT_EQ(fieldsOf(record.cells()), (std::set<int>{23, 24, 33}));
  // Neither a colour was chosen nor a file opened, so this is the colour a fresh designer draws
  // with.
  EXPECT_EQ(record.color(), core::clBlue);

  // A round begun from the designer stands at gsEnded at this point, while the open command
  // outside the designer leads to gsPlay.
  EXPECT_EQ(form().game().GameState, gsEnded);
  EXPECT_EQ(fieldsOf(form().game().Pattern), (std::set<int>{23, 24, 33}));
  EXPECT_FALSE(form().game().DesignDirty);
  EXPECT_EQ(form().game().PatternName.str(), QString("Neu.zrn"));
  EXPECT_TRUE(
      std::all_of(form().game().Painted.begin(), form().game().Painted.end(), [](std::uint8_t v) { return v == 0; }));
  EXPECT_EQ(form().game().Errors, 0);
  EXPECT_FALSE(form().game().RoundDone) << "never the congratulation branch";
  EXPECT_EQ(form().game().Target, 23) << "the first number of the new round is announced";
  EXPECT_FALSE(form().screen().controls().spot(screen::sh_EFertig)->isVisibleTo(&form().window()));
}

}  // namespace
