// SPDX-License-Identifier: GPL-3.0-or-later
// The real message box as the player meets it: a question closed through the
// window system or with Escape is not taken for OK, Yes or No, the buttons
// answer as labelled, and "&Hilfe" shows help and brings the question back.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/QtDialogs.h"
#include "tests/support/DialogScript.h"

namespace platform {

// Answers by name in failure messages.
static void PrintTo(ModalResult result, std::ostream* out) {
  static const char* const names[] = {"None", "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"};
  *out << names[int(result)];
}

namespace {

using testing_support::click;
using testing_support::closeThroughTheWindowSystem;
using testing_support::DialogScript;
using testing_support::pressEscape;

const MsgDlgButtons kOkAbortHelp{MsgDlgBtn::OK, MsgDlgBtn::Abort, MsgDlgBtn::Help};
const MsgDlgButtons kYesNo{MsgDlgBtn::Yes, MsgDlgBtn::No};
const MsgDlgButtons kYesNoCancel{MsgDlgBtn::Yes, MsgDlgBtn::No, MsgDlgBtn::Cancel};

struct AnswerCase {
  const char* name;
  MsgDlgButtons buttons;
  EscapeKey escape;
  std::function<void(QMessageBox&)> act;
  ModalResult expected;
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class QtMessageDlgAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(QtMessageDlgAnswer, IsTheOneThePlayerGave) {
  const AnswerCase& c = GetParam();
  QtDialogs dialogs;
  DialogScript script({{QStringLiteral("Bestätigen"), c.act}});

  const ModalResult answer =
      dialogs.messageDlg(QStringLiteral("Eine Frage?"), MsgDlgType::Confirmation, c.buttons, 0, {}, c.escape);

  EXPECT_EQ(script.failures(), std::vector<std::string>{});
  EXPECT_EQ(script.stepsPlayed(), 1u);
  EXPECT_EQ(answer, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QtMessageDlgAnswer,
    testing::Values(
        // "Soll ich sie überschreiben?": only OK replaces the file.
        AnswerCase{"OkAbortClosed", kOkAbortHelp, EscapeKey::LikeClosing, closeThroughTheWindowSystem,
                   ModalResult::Abort},
        AnswerCase{"OkAbortEscape", kOkAbortHelp, EscapeKey::LikeClosing, pressEscape, ModalResult::Abort},
        AnswerCase{"OkAbortOkClicked", kOkAbortHelp, EscapeKey::LikeClosing, click("OK"), ModalResult::OK},
        // "Lege es neu an!": Escape goes along like OK, closing does not.
        AnswerCase{"EscapePressesOkClosed", kOkAbortHelp, EscapeKey::PressesOK, closeThroughTheWindowSystem,
                   ModalResult::Abort},
        AnswerCase{"EscapePressesOkEscape", kOkAbortHelp, EscapeKey::PressesOK, pressEscape, ModalResult::OK},
        AnswerCase{"EscapePressesOkAbortClicked", kOkAbortHelp, EscapeKey::PressesOK, click("&Abbrechen"),
                   ModalResult::Abort},
        // "Muster speichern?" with "&Ja" and "&Nein" only.
        AnswerCase{"YesNoClosed", kYesNo, EscapeKey::LikeClosing, closeThroughTheWindowSystem, ModalResult::Cancel},
        AnswerCase{"YesNoEscape", kYesNo, EscapeKey::LikeClosing, pressEscape, ModalResult::Cancel},
        AnswerCase{"YesNoNoClicked", kYesNo, EscapeKey::LikeClosing, click("&Nein"), ModalResult::No},
        AnswerCase{"YesNoYesClicked", kYesNo, EscapeKey::LikeClosing, click("&Ja"), ModalResult::Yes},
        // "Muster speichern?" with "Abbrechen" as well.
        AnswerCase{"YesNoCancelClosed", kYesNoCancel, EscapeKey::LikeClosing, closeThroughTheWindowSystem,
                   ModalResult::Cancel},
        AnswerCase{"YesNoCancelEscape", kYesNoCancel, EscapeKey::LikeClosing, pressEscape, ModalResult::Cancel},
        AnswerCase{"YesNoCancelNoClicked", kYesNoCancel, EscapeKey::LikeClosing, click("&Nein"), ModalResult::No}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

struct HelpCase {
  const char* name;
  std::optional<QString> helpText;  // nothing: left out, as the game asks where it has no help
  QString shown;
};

void PrintTo(const HelpCase& c, std::ostream* out) { *out << c.name; }

class QtMessageDlgHelp : public testing::TestWithParam<HelpCase> {};

// "&Hilfe" answers nothing: after the help the same question is back, and
// closing it then is still no answer.
TEST_P(QtMessageDlgHelp, IsShownAndTheQuestionComesBackUnanswered) {
  QtDialogs dialogs;
  QString helpShown;
  DialogScript script({
      {QStringLiteral("Information"), click("&Hilfe")},
      {QStringLiteral("Hilfe"),
       [&helpShown](QMessageBox& help) {
         helpShown = help.text();
         help.accept();
       }},
      {QStringLiteral("Information"), closeThroughTheWindowSystem},
  });

  Dialogs& asTheGameAsks = dialogs;  // with what is left out as it comes
  const QString text = QStringLiteral("Datei schon vorhanden!");
  const ModalResult answer =
      GetParam().helpText
          ? asTheGameAsks.messageDlg(text, MsgDlgType::Information, kOkAbortHelp, 909, *GetParam().helpText)
          : asTheGameAsks.messageDlg(text, MsgDlgType::Information, kOkAbortHelp, 909);

  EXPECT_EQ(script.failures(), std::vector<std::string>{});
  EXPECT_EQ(script.stepsPlayed(), 3u);
  EXPECT_EQ(helpShown, GetParam().shown);
  EXPECT_EQ(answer, ModalResult::Abort) << "the close after the help is taken for a button";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QtMessageDlgHelp,
    testing::Values(HelpCase{"WithItsText", QStringLiteral("Die alte Datei geht verloren."),
                             QStringLiteral("Die alte Datei geht verloren.")},
                    HelpCase{"WithAnEmptyText", QString(), QStringLiteral("Keine Hilfe vorhanden.")},
                    HelpCase{"WithTheTextLeftOut", std::nullopt, QStringLiteral("Keine Hilfe vorhanden.")}),
    [](const testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
