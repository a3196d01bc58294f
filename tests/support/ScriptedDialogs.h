// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dialogs for tests: each kind answers from its own queue (cancel when empty,
// as a dialog closed through the window system answers) and every dialog shown
// is recorded, so tests can check what the player saw.

#include <deque>
#include <optional>
#include <vector>

#include "core/Color.h"
#include "platform/Dialogs.h"

namespace testing_support {

struct ShownDialog {
  enum class Kind { Open, Save, Color, Message, PlainMessage, Choice, Print, PageView } kind;
  QString text;                 // message text, or the file dialog's preset file name
  platform::MsgDlgType type{};  // for messages
  platform::MsgDlgButtons buttons{};
  int helpContext = 0;
  QString initialDir;  // for file dialogs
  core::TColor initialColor = 0;
  platform::EscapeKey escape = platform::EscapeKey::LikeClosing;  // for messages
  QString helpText{};                                             // for messages: what "&Hilfe" shows
  std::vector<platform::FilePlace> places{};                      // for file dialogs: the side bar's
  QStringList notOffered{};                                       // for file dialogs: never offered
  QString filter{};                                               // for file dialogs: the files listed
  platform::ChoiceQuestion question{};                            // for choices
  int pageCount = 0;                                              // for the print dialog: the document's
  QStringList choices{};  // for a page view: the choices above the page, and which was chosen
  int chosen = 0;
  QStringList actions{};  // for a page view: its buttons
  QString pageText{};     // for a page view: the page as it showed, its text laid out
};

// What the teacher does in the print dialog in a test: prints into a PDF file
// (as "print to file" does), as many copies and the pages from and to (from 1;
// 0: all pages).
struct PrintAnswer {
  QString pdfPath;
  int copies = 1;
  int fromPage = 0;
  int toPage = 0;
  bool collate = true;
};

class ScriptedDialogs : public platform::Dialogs {
 public:
  std::deque<std::optional<QString>> openAnswers;
  std::deque<std::optional<QString>> saveAnswers;
  std::deque<std::optional<core::TColor>> colorAnswers;
  std::deque<platform::ModalResult> messageAnswers;
  std::deque<std::optional<platform::ChoiceAnswer>> choiceAnswers;
  std::deque<std::optional<PrintAnswer>> printAnswers;
  std::deque<std::optional<platform::PageViewAnswer>> pageViewAnswers;
  std::vector<ShownDialog> shown;

  // The last dialog of `kind` shown; a test failure, and an empty record, when none was.
  const ShownDialog& lastOfKind(ShownDialog::Kind kind) const;

  std::optional<QString> openFile(const platform::FileDialogSetup& setup) override;
  std::optional<QString> saveFile(const platform::FileDialogSetup& setup) override;
  std::optional<core::TColor> chooseColor(core::TColor initial) override;
  platform::ModalResult messageDlg(const QString& text, platform::MsgDlgType type,
                                   const platform::MsgDlgButtons& buttons, int helpContext, const QString& helpText,
                                   platform::EscapeKey escape) override;
  void showMessage(const QString& text) override;
  std::optional<platform::ChoiceAnswer> askChoice(const platform::ChoiceQuestion& question) override;
  // Prints with the real printing of pages into the answer's PDF file.
  bool print(int pageCount, const platform::DrawPage& draw) override;
  // Records the page as it shows at its choice, read back from a PDF of it.
  std::optional<platform::PageViewAnswer> viewPage(const platform::PageView& view) override;

  // The texts of all message dialogs and plain message boxes, in order.
  std::vector<QString> messages() const;
};

}  // namespace testing_support
