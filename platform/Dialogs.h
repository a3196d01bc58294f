// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every dialog the game shows goes through this interface: Qt's dialogs in the
// program, a scripted stand-in in tests. Texts use "\r" for line breaks.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Color.h"
#include "platform/PageDrawing.h"

namespace platform {

enum class MsgDlgType { Warning, Error, Information, Confirmation };
enum class MsgDlgBtn { Yes, No, OK, Cancel, Abort, Retry, Ignore, Help };
enum class ModalResult { None = 0, OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

using MsgDlgButtons = std::vector<MsgDlgBtn>;

// What the Escape key does in a message dialog: the same as closing it through
// the window system, or pressing its OK button (for a question whose OK is the
// harmless answer).
enum class EscapeKey { LikeClosing, PressesOK };

// A folder one click away in a file dialog's side bar, under a name of its own.
struct FilePlace {
  // What the user must be able to do in the folder for it to be offered,
  // asked each time a dialog opens: a share on the network comes and goes,
  // and may be open to the teacher only.
  enum class Offered { Always, WhereListed, WhereWritable };

  QString folder;
  QString label;
  Offered offered = Offered::Always;
  bool operator==(const FilePlace&) const = default;
};

// What a file dialog starts with.
struct FileDialogSetup {
  QString initialDir;
  QString fileName;
  QString filter;      // "Zahlenreihen (*.zrn)|*.zrn|Alle Dateien (*.*)|*.*", or empty
  QString defaultExt;  // appended to a typed name without extension, or empty
  // Put in front of the side bar; none leaves the side bar as the toolkit keeps
  // it. Only those offered when the dialog opens are handed over.
  std::vector<FilePlace> places{};
  // Folders the dialog never offers, nor any folder inside them: no side-bar
  // entry leads there, and a file name proposed there is proposed by its name
  // alone in `initialDir`.
  QStringList notOffered{};
};

// A question answered with one of its buttons, with a box to tick under its text.
struct ChoiceQuestion {
  QString title;
  QString text;
  QStringList answers;  // the buttons, left to right
  int proposed = 0;     // the button Enter presses
  QString option;       // the tick box's text
  bool optionTicked = false;
};

struct ChoiceAnswer {
  int answer;  // which of the answers, from 0
  bool optionTicked;
  bool operator==(const ChoiceAnswer&) const = default;
};

// A page the teacher looks at before printing it, with a choice above it
// that the page is drawn anew for, and buttons for what to do with it.
struct PageView {
  QString title;        // the window's
  QString choiceLabel;  // before the choice
  QStringList choices;
  int chosen = 0;
  QStringList actions;  // the buttons before "Schließen", left to right
  // Draws the page for choice `choice`, as DrawPage draws page 0.
  std::function<void(QPainter& painter, QSize area, int dotsPerInch, int choice)> draw;
};

struct PageViewAnswer {
  int action;  // which of the actions, from 0
  int choice;  // the choice made when it was pressed
  bool operator==(const PageViewAnswer&) const = default;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // The chosen path, or nothing when the dialog was cancelled.
  virtual std::optional<QString> openFile(const FileDialogSetup& setup) = 0;
  virtual std::optional<QString> saveFile(const FileDialogSetup& setup) = 0;
  // The chosen colour, or nothing when cancelled; opens with `initial`.
  virtual std::optional<TColor> chooseColor(TColor initial) = 0;
  // A modal message with a type (which gives the German title), buttons, a
  // help context and the text its "&Hilfe" button shows; without a help text
  // that button says that there is no help. The caller knows what its dialog
  // is about, so it hands over the help itself. Closed through the window
  // system (title bar, Alt+F4) the message answers as "Abbrechen" would: the
  // result of its Cancel or Abort button where it has one, else Cancel; never
  // OK, Yes or No, since a closed question was not answered. Escape does the
  // same unless `escape` makes it press OK.
  virtual ModalResult messageDlg(const QString& text, MsgDlgType type, const MsgDlgButtons& buttons, int helpContext,
                                 const QString& helpText = {}, EscapeKey escape = EscapeKey::LikeClosing) = 0;
  // The plain message box: the application's title as caption and an OK button.
  virtual void showMessage(const QString& text) = 0;
  // The question with an "Abbrechen" button after its answers. Cancelled, or
  // closed through the window system or with Escape: nothing.
  virtual std::optional<ChoiceAnswer> askChoice(const ChoiceQuestion& question) = 0;
  // The system's print dialog for a document of `pageCount` pages: printer,
  // copies, pages, printing into a file. On "Drucken" the pages are drawn with
  // `draw` as the dialog set them up, and the result is true; cancelled or
  // closed, false, and nothing is drawn. Throws PrinterError when the printer
  // refuses.
  virtual bool print(int pageCount, const DrawPage& draw) = 0;
  // Shows the page until one of its actions is pressed; closed with
  // "Schließen", Escape or through the window system: nothing.
  virtual std::optional<PageViewAnswer> viewPage(const PageView& view) = 0;
};

// The file dialog components of the main window: they remember the folder and
// the last file name between uses, as the game relies on.
class OpenDialog {
 public:
  QString InitialDir;
  QString FileName;
  QString Filter;
  QString DefaultExt;
  std::vector<FilePlace> Places;
  QStringList NotOffered;

  // Runs the dialog; on OK FileName holds the choice and the result is true.
  bool Execute(Dialogs& dialogs);
};

class SaveDialog : public OpenDialog {
 public:
  bool Execute(Dialogs& dialogs);
};

class ColorDialog {
 public:
  TColor Color = kBlack;
  bool Execute(Dialogs& dialogs);
};

}  // namespace platform
