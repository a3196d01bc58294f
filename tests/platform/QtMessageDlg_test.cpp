// The real message box as the player meets it: a question closed through the
// window system or with Escape is not taken for OK, Yes or No, the buttons
// answer as labelled, and "&Hilfe" shows help and brings the question back.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/QtDialogs.h"

namespace platform {

// Answers by name in failure messages.
static void PrintTo(ModalResult result, std::ostream* out) {
  static const char* const names[] = {"None", "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"};
  *out << names[int(result)];
}

namespace {

// Something the test does to the dialog with the title `title` once that is
// the active modal window. Every step ends that showing of the dialog.
struct Step {
  QString title;
  std::function<void(QMessageBox&)> act;
};

// Plays its steps on the modal dialogs as they come up, one after the other.
// A step that leaves its dialog open, or a dialog that does not come up within
// seconds, is a failure; the modal dialogs are then rejected, so that the test
// ends and fails instead of waiting for ever.
class DialogScript {
 public:
  explicit DialogScript(std::vector<Step> steps) : steps_(std::move(steps)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { tick(); });
    sinceLastStep_.start();
    poll_.start(10);
  }

  std::size_t stepsPlayed() const { return played_; }
  const std::vector<std::string>& failures() const { return failures_; }

 private:
  void tick() {
    auto* dialog = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!failures_.empty() || played_ == steps_.size()) {
      // Whatever is still open after the last step, or after a failure, is in the way.
      if (dialog) {
        if (failures_.empty()) failures_.push_back("a dialog stayed open after the last step");
        dialog->reject();
      }
      return;
    }
    const Step& step = steps_[played_];
    if (!dialog || !dialog->isVisible() || dialog->windowTitle() != step.title) {
      if (sinceLastStep_.elapsed() > 10000)
        failures_.push_back("no dialog \"" + step.title.toStdString() + "\" came up for step " +
                            std::to_string(played_ + 1));
      return;
    }
    step.act(*dialog);
    if (dialog->isVisible())
      failures_.push_back("step " + std::to_string(played_ + 1) + " left \"" + step.title.toStdString() + "\" open");
    ++played_;
    sinceLastStep_.restart();
  }

  std::vector<Step> steps_;
  std::size_t played_ = 0;
  std::vector<std::string> failures_;
  QTimer poll_;
  QElapsedTimer sinceLastStep_;
};

// What the window manager sends for the title bar's close button or Alt+F4.
void closeThroughTheWindowSystem(QMessageBox& dialog) { dialog.windowHandle()->close(); }

// Escape as typed: it goes to the focused button first, which passes it on.
void pressEscape(QMessageBox& dialog) {
  QWidget* focused = dialog.focusWidget();
  QTest::keyClick(focused ? focused : &dialog, Qt::Key_Escape);
}

std::function<void(QMessageBox&)> click(const QString& buttonText) {
  return [buttonText](QMessageBox& dialog) {
    for (QAbstractButton* button : dialog.buttons())
      if (button->text() == buttonText) return button->click();
  };
}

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
      dialogs.messageDlg(QStringLiteral("Eine Frage?"), MsgDlgType::Confirmation, c.buttons, 0, c.escape);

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

TEST(QtMessageDlg, HelpIsShownAndTheQuestionComesBackUnanswered) {
  QtDialogs dialogs;
  dialogs.setHelpTexts([](int helpContext, const QString&) {
    return helpContext == 909 ? QStringLiteral("Die alte Datei geht verloren.") : QString();
  });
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

  Dialogs& asTheGameAsks = dialogs;  // with Escape and closing left as they come
  const ModalResult answer =
      asTheGameAsks.messageDlg(QStringLiteral("Datei schon vorhanden!"), MsgDlgType::Information, kOkAbortHelp, 909);

  EXPECT_EQ(script.failures(), std::vector<std::string>{});
  EXPECT_EQ(script.stepsPlayed(), 3u);
  EXPECT_EQ(helpShown, QStringLiteral("Die alte Datei geht verloren."));
  EXPECT_EQ(answer, ModalResult::Abort) << "the close after the help is taken for a button";
}

}  // namespace
}  // namespace platform
