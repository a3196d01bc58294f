// SPDX-License-Identifier: GPL-3.0-or-later
// The real question with answer buttons and a tick box, and Qt's real print
// dialog, as a teacher meets them: an answer and the tick box as given, and a
// question or print dialog closed through the window system, with Escape or
// with "Abbrechen" takes the command back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPrintDialog>
#include <QWindow>
#include <QtTest/QTest>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/QtDialogs.h"
#include "tests/support/DialogScript.h"
#include "tests/support/ModalDialog.h"

namespace platform {
namespace {

using testing_support::click;
using testing_support::closeThroughTheWindowSystem;
using testing_support::DialogScript;
using testing_support::pressEscape;

// Puts QtDialogs' choice question and print dialog on screen and answers them from inside. The
// calls under test hold the test until their dialog is closed, so the script or closing action is
// set up first and acts while the call runs. A parameterised test pairs an action on the message
// box with the answer it must give. Two plain tests copy what a dialog shows into local variables,
// close it, and compare afterwards.
ChoiceQuestion worksheetQuestion() {
  return ChoiceQuestion{QStringLiteral("Arbeitsblatt"),
                        QStringLiteral("In welcher Reihenfolge?"),
                        {QStringLiteral("Leicht"), QStringLiteral("Schwer")},
                        1,
                        QString::fromUtf8("Lösung als zweite Seite mitdrucken"),
                        true};
}

// Unticks first, since act closes the dialog. The returned function holds its own copy of act, so
// it can be stored in a test case.
std::function<void(QMessageBox&)> untickThen(std::function<void(QMessageBox&)> act) {
  return [act](QMessageBox& dialog) {
    dialog.checkBox()->setChecked(false);
    act(dialog);
  };
}

// The key goes to the widget with the focus, as typing would, or to the dialog itself when none
// has it.
void pressEnter(QMessageBox& dialog) {
  QWidget* focused = dialog.focusWidget();
  QTest::keyClick(focused ? focused : &dialog, Qt::Key_Return);
}

struct ChoiceCase {
  const char* name;
  std::function<void(QMessageBox&)> act;
  // Position of the answer in the question's list, counted from 0, with the tick box's final
  // state; nullopt when the command is taken back.
  std::optional<ChoiceAnswer> expected;
};

// GoogleTest finds this by its name and signature and uses it to name the case in messages.
void PrintTo(const ChoiceCase& choice, std::ostream* out) { *out << choice.name; }

class QtChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(QtChoice, AnswersAsTheTeacherDid) {
  QtDialogs dialogs;
  DialogScript script({{QStringLiteral("Arbeitsblatt"), GetParam().act}});

  const std::optional<ChoiceAnswer> answer = dialogs.askChoice(worksheetQuestion());

  EXPECT_EQ(script.failures(), std::vector<std::string>{});
  // A nullopt answer alone would not prove that the question was shown and acted on.
  EXPECT_EQ(script.stepsPlayed(), 1u);
  EXPECT_EQ(answer, GetParam().expected);
}

// The box starts ticked, so unticking it and clicking "Schwer", the second answer, gives {1,
// false}. Enter gives 1 because the question proposes that index. Case names become part of test
// names, so they hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Answers, QtChoice,
    testing::Values(ChoiceCase{"Leicht", click(QStringLiteral("Leicht")), ChoiceAnswer{0, true}},
                    ChoiceCase{"SchwerUnticked", untickThen(click(QStringLiteral("Schwer"))), ChoiceAnswer{1, false}},
                    ChoiceCase{"EnterGivesTheProposedAnswer", pressEnter, ChoiceAnswer{1, true}},
                    ChoiceCase{"Abbrechen", click(QStringLiteral("Abbrechen")), std::nullopt},
                    ChoiceCase{"Escape", pressEscape, std::nullopt},
                    ChoiceCase{"ClosedThroughTheWindowSystem", untickThen(closeThroughTheWindowSystem),
                               std::nullopt}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST(QtChoice, ShowsTheQuestionsTextTheTickBoxAndTheAnswersInOrder) {
  QtDialogs dialogs;
  QString text, option;
  QStringList buttons;
  bool ticked = false;
  DialogScript script({{QStringLiteral("Arbeitsblatt"), [&](QMessageBox& dialog) {
                          text = dialog.text();
                          option = dialog.checkBox()->text();
                          ticked = dialog.checkBox()->isChecked();
                          for (QAbstractButton* button : dialog.buttons()) buttons << button->text();
                          dialog.reject();
                        }}});

  dialogs.askChoice(worksheetQuestion());

  EXPECT_EQ(script.failures(), std::vector<std::string>{});
  EXPECT_EQ(text, "In welcher Reihenfolge?");
  EXPECT_EQ(option, QString::fromUtf8("Lösung als zweite Seite mitdrucken"));
  EXPECT_TRUE(ticked);
  // indexOf gives -1 for a missing text, which would pass the order check below, so presence is
  // checked as well.
  EXPECT_TRUE(buttons.contains("Leicht") && buttons.contains("Schwer") && buttons.contains("Abbrechen"));
  EXPECT_LT(buttons.indexOf("Leicht"), buttons.indexOf("Schwer"));
}

// Waits for Qt's print dialog, notes how it is set up and closes it as the
// window system's close button does.
struct PrintDialogSeen {
  // Stays false if no dialog appears.
  bool came = false;
  int minPage = 0, maxPage = 0;
  bool printToFile = false, pageRange = false;
};

// Returns before the dialog exists; seen is kept by reference and must outlive the print call.
void closePrintDialogWhenItComes(PrintDialogSeen& seen) {
  testing_support::actOnModalDialogWhenItComes<QPrintDialog>([&seen](QPrintDialog& dialog) {
    seen.came = true;
    seen.minPage = dialog.minPage();
    seen.maxPage = dialog.maxPage();
    seen.printToFile = dialog.testOption(QAbstractPrintDialog::PrintToFile);
    seen.pageRange = dialog.testOption(QAbstractPrintDialog::PrintPageRange);
    dialog.windowHandle()->close();
  });
}

TEST(QtPrintDialog, OffersThePagesAndAFileAndClosedPrintsNothing) {
  QtDialogs dialogs;
  PrintDialogSeen seen;
  closePrintDialogWhenItComes(seen);
  int drawn = 0;

  const bool printed = dialogs.print(4, [&drawn](QPainter&, QSize, int, int) { ++drawn; });

  // Stops here without a dialog, as the remaining fields would only hold their defaults.
  ASSERT_TRUE(seen.came);
  EXPECT_EQ(seen.minPage, 1);
  EXPECT_EQ(seen.maxPage, 4);
  EXPECT_TRUE(seen.printToFile);
  EXPECT_TRUE(seen.pageRange);
  EXPECT_FALSE(printed);
  // Closing the dialog must not draw even one of the 4 pages.
  EXPECT_EQ(drawn, 0);
}

}  // namespace
}  // namespace platform
