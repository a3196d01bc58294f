// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The soak's teacher at the dialogs: every dialog is answered at random when
// it appears (files good and bad, cancel, colours, yes and no), and every
// message is held against what the answers lead to expect: a read error
// exactly for a file that cannot be a pattern, a write error exactly for a
// place no file can go, the overwrite question before any existing file is
// replaced, a printer message only for a refused job, and no plain message
// box ever (that is a failure escaping a handler). Saves are checked on disk.

#include <QByteArray>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "shell/TForm1.h"
#include "tests/reliability/SoakFiles.h"
#include "tests/reliability/SoakPrinter.h"
#include "tests/support/ScriptedDialogs.h"

namespace reliability {

class SoakDialogs : public testing_support::ScriptedDialogs {
 public:
  SoakDialogs(std::mt19937_64& random, SoakFiles& files, SoakPrinter& printer, std::vector<std::string>& findings);

  // The game whose state the save expectations are taken from.
  void watch(const shell::TForm1& form) { form_ = &form; }
  // Runs while a dialog is open: the real dialogs are modal, so the window
  // gets no clicks then, but its clock ticks and it is repainted.
  void whileOpen(std::function<void()> events) { whileOpen_ = std::move(events); }

  std::optional<QString> openFile(const platform::FileDialogSetup& setup) override;
  std::optional<QString> saveFile(const platform::FileDialogSetup& setup) override;
  std::optional<core::TColor> chooseColor(core::TColor initial) override;
  platform::ModalResult messageDlg(const QString& text, platform::MsgDlgType type,
                                   const platform::MsgDlgButtons& buttons, int helpContext, const QString& helpText,
                                   platform::EscapeKey escape) override;
  void showMessage(const QString& text) override;

  // Forgets what the last event answered; call before each event.
  void startEvent();
  // Settles what the event's answers still expect; call after each event.
  void endEvent() { settle(); }

  // Whether the teacher answered "Muster speichern?" so that the drawing goes unsaved in this event.
  bool drawingLetGo() const { return drawingLetGo_; }
  // The grids of the drawings saved (and found on disk) in this event.
  const std::vector<core::Grid>& drawingsSaved() const { return drawingsSaved_; }

  // Counts by kind: opens, saves, questions, refused print jobs.
  const std::map<std::string, long>& figures() const { return figures_; }

 private:
  struct PendingSave {
    QString path;
    bool good = false;
    bool scratch = false;
    bool existedAsFile = false;
    QByteArray before;    // the file's content when the dialog was answered
    QByteArray expected;  // what a completed save must leave in it
    core::Grid cells{};
    bool asked = false;
    bool declined = false;
    bool reported = false;
  };

  void settle();
  void settleSave(const PendingSave& save);
  void find(const std::string& what);
  bool chance(double probability);
  QByteArray expectedPatternFile() const;

  std::mt19937_64& random_;
  SoakFiles& files_;
  SoakPrinter& printer_;
  std::vector<std::string>& findings_;
  const shell::TForm1* form_ = nullptr;
  std::function<void()> whileOpen_;

  std::optional<SoakFiles::Choice> pendingRead_;
  std::optional<PendingSave> pendingSave_;
  bool drawingLetGo_ = false;
  std::vector<core::Grid> drawingsSaved_;
  std::map<std::string, long> figures_;
};

}  // namespace reliability
