// SPDX-License-Identifier: GPL-3.0-or-later
// The window system's close command (close button, Alt+F4, task bar, logging
// out) while a teacher draws: the drawing is offered for saving, and the
// program ends only when it is saved or the teacher declined.

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <functional>

#include "tests/patterns/PatternTestSupport.h"
#include "tests/support/TestGame.h"

using namespace core;
using namespace pattern_tests;
using platform::ModalResult;

namespace {

// Closes the game's window in seven situations and checks that a drawing is never lost silently.
// The fixture starts and shows a whole game; the test brings it into the wanted state, queues the
// dialogs' answers, then calls close() on the window. The answers must be queued first, because
// the close shows its dialogs and reads their answers before it returns. The results are read from
// the log of shown dialogs, the pattern folder and the game's state.
enum class Before { Playing, DesignerUntouched, DesignerDrawn };

struct CloseCase {
  const char* name;
  Before before;
  std::function<void(testing_support::TestGame&)> answer;  // queues the dialogs' answers
  // Looks only at the save question; the save dialog and failure messages that may follow are not
  // counted here.
  bool asked;
  // Expected both as the return value of close() and as exactly one closed signal.
  bool ends;
  bool saved;  // "Neu.zrn" holds the drawing afterwards
};

// Lets the test library print a failing case by its name; without it the struct would be dumped as
// raw bytes.
void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

const char kNewFile[] = "Neu.zrn";

class DesignerClose : public testing::TestWithParam<CloseCase> {
 protected:
  // The window has to be shown, not just created, because the refused closes are checked with
  // isVisible().
  void SetUp() override { ASSERT_TRUE(game.startAndShow()); }
  shell::TForm1& form() { return game.form(); }
  testing_support::TestGame game;
};

TEST_P(DesignerClose, EndsOnlyWhenNoDrawingIsLost) {
  const CloseCase& c = GetParam();
  if (c.before == Before::Playing) {
    game.dialogs.openAnswers.push_back(game.writePattern("Treppe.zrn", kStairsRows));
    form().sh_OpenMouseUp();
    ASSERT_EQ(form().game().GameState, gsPlay);
    // The open dialog is already in the log here; after clearing, the log holds only what the
    // close itself shows.
    game.dialogs.shown.clear();
  } else {
    form().sh_designMouseUp();
  }
  if (c.before == Before::DesignerDrawn)
    for (int n : {12, 13, 22}) form().DesignToggle(fieldOfNumber(n));
  // Taken after the setup, so a refused close is compared with the state it started from.
  const std::uint8_t stateBefore = form().game().GameState;
  c.answer(game);
  QSignalSpy closed(&form().window(), &platform::FormWindow::closed);

  const bool closedNow = form().window().close();

  EXPECT_EQ(closedNow, c.ends);
  EXPECT_EQ(closed.count(), c.ends ? 1 : 0);
  const auto& shown = game.dialogs.shown;
  // The question must come first: after Yes a save dialog or a message can follow it in the log.
  const bool asked = !shown.empty() && shown.front().text == "Muster noch nicht gespeichert!\r\rMuster speichern?";
  EXPECT_EQ(asked, c.asked);
  if (asked) {
    EXPECT_EQ(shown.front().buttons,
              (platform::MsgDlgButtons{platform::MsgDlgBtn::Yes, platform::MsgDlgBtn::No, platform::MsgDlgBtn::Cancel}))
        << "the close can be taken back";
  }
  EXPECT_EQ(QFile::exists(game.patternDir() + kNewFile), c.saved);
  if (c.saved) {
    core::PatternRecord record;
    const QByteArray bytes = fileBytes(game.patternDir() + kNewFile);
    // Stops the test before the copy, which would otherwise overrun or half fill the record on a
    // wrong file size.
    ASSERT_EQ(bytes.size(), 132);
    std::copy(bytes.begin(), bytes.end(), record.bytes.begin());
    EXPECT_EQ(fieldsOf(record.cells()), (std::set<int>{12, 13, 22}));
  }
  if (c.ends) {
    // A session's end asks first and then closes every window: those closes
    // must not ask again about a drawing saved or let go.
    const std::size_t questions = shown.size();
    EXPECT_TRUE(form().FormCloseQuery());
    EXPECT_FALSE(form().HasUnsavedDrawing());
    EXPECT_EQ(shown.size(), questions) << "asked a second time";
  } else {
    EXPECT_TRUE(form().HasUnsavedDrawing());
    EXPECT_EQ(form().game().GameState, stateBefore) << "the designer stays open";
    EXPECT_EQ(fieldsOf(form().game().Pattern), (std::set<int>{12, 13, 22}));
    EXPECT_TRUE(form().game().DesignDirty);
    EXPECT_TRUE(form().window().isVisible());
  }
}

void noAnswers(testing_support::TestGame&) {}
// The answers are captured by value because the returned function runs long after this call has
// ended. Without saveAs nothing is queued for the save dialog, which then counts as cancelled.
std::function<void(testing_support::TestGame&)> answers(std::vector<ModalResult> messages,
                                                        std::optional<QString> saveAs = std::nullopt) {
  return [messages, saveAs](testing_support::TestGame& g) {
    for (ModalResult m : messages) g.dialogs.messageAnswers.push_back(m);
    if (saveAs) g.dialogs.saveAnswers.push_back(g.patternDir() + *saveAs);
  };
}

// SaveFailed, traced: Yes answers the question, the save dialog returns a path in the folder
// Fehlt, which the test does not create, the write fails, and close() returns false with fields
// 12, 13 and 22 still on the board.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesignerClose,
    testing::Values(
        CloseCase{"WhilePlaying", Before::Playing, noAnswers, false, true, false},
        CloseCase{"DesignerWithoutChanges", Before::DesignerUntouched, noAnswers, false, true, false},
        CloseCase{"DrawingDeclined", Before::DesignerDrawn, answers({ModalResult::No}), true, true, false},
        CloseCase{"DrawingSaved", Before::DesignerDrawn, answers({ModalResult::Yes}, QString(kNewFile)), true, true,
                  true},
        CloseCase{"SaveDialogCancelled", Before::DesignerDrawn, answers({ModalResult::Yes}), true, false, false},
        CloseCase{"SaveFailed", Before::DesignerDrawn, answers({ModalResult::Yes}, QString("Fehlt/Neu.zrn")), true,
                  false, false},
        CloseCase{"CloseTakenBack", Before::DesignerDrawn, answers({ModalResult::Cancel}), true, false, false}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

}  // namespace
