// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh game for one test: its own program folder in a temporary directory
// (with the built pictures and sounds in "Bilder" and, unless told otherwise, an
// empty "Reihen"), scripted dialogs, recorded sound and a printer that prints
// into a PDF file in that folder.
//
// With `systemLayout` the temporary directory holds a system install instead
// (usr/games/ for the program, usr/share/games/kolvex/ with "Bilder" and an
// empty "Reihen") and a user's home (home/), and the game sees an environment
// of its own: HOME is that home, XDG_CONFIG_DIRS names etc/xdg there, and any
// variable set in `environment` before start() counts too.

#include <QTemporaryDir>
#include <map>
#include <memory>
#include <string>

#include "platform/QtPrinter.h"
#include "platform/speed/PicturesReadAhead.h"
#include "shell/TForm1.h"
#include "tests/support/RecordingSound.h"
#include "tests/support/ScriptedDialogs.h"

namespace testing_support {

class TestGame {
 public:
  struct Options {
    bool withPatternFolder = true;    // create "Reihen" beside the program
    bool withPictures = true;         // copy the built "Bilder"
    bool readPicturesAhead = false;   // as the program does, from its start
    bool systemLayout = false;        // installed system-wide (see above)
    bool withScaledPictures = false;  // also the built "Bilder/2x" and "Bilder/3x"
  };

  TestGame();
  explicit TestGame(Options options);
  ~TestGame();

  // The program folder, with a trailing '/'.
  QString appDir() const;
  // "Reihen" (the shipped patterns' in the system layout) and "Bilder", each with a trailing '/'.
  QString patternDir() const { return dataDir() + QStringLiteral("Reihen/"); }
  QString pictureDir() const { return dataDir() + QStringLiteral("Bilder/"); }
  QString printedPdf() const { return root() + QStringLiteral("printout.pdf"); }
  // The system layout's: the install's data folder, the user's home, the
  // folder of the first preset ($XDG_CONFIG_DIRS/kolvex/), the whole temporary directory.
  QString dataDir() const;
  QString homeDir() const { return root() + QStringLiteral("home/"); }
  QString presetDir() const { return root() + QStringLiteral("etc/xdg/kolvex/"); }
  QString root() const;

  // Environment variables the system layout's game sees besides HOME and XDG_CONFIG_DIRS.
  std::map<std::string, QString> environment;

  // Runs start-up as the program entry does; the result is FormCreate's.
  bool start();
  // Start-up, then shows the window as the message loop would.
  bool startAndShow();
  // Lets the game go as the program's end does (the window, the game and
  // all they hold), keeping the program folder to look at what was left
  // behind. form() is gone after it.
  void endProgram();
  // Ends the program if it still runs and starts it anew on the same folders,
  // as the next child at the same computer does; the result is FormCreate's.
  // The dialogs and the sound keep what they recorded before.
  bool startAgain();

  // Writes a pattern file drawn as ten lines of ten characters ('#' = field)
  // into "Reihen" and returns its full path.
  QString writePattern(const QString& name, const std::array<const char*, 10>& rows, core::TColor color = core::clRed);

  shell::TForm1& form() { return *form_; }
  platform::Printer& printer() { return *printer_; }
  ScriptedDialogs dialogs;
  RecordingSound sound;
  int terminateCalls = 0;

 private:
  QTemporaryDir folder_;
  bool systemLayout_ = false;
  std::unique_ptr<platform::QtPrinter> printer_;
  std::unique_ptr<platform::PicturesReadAhead> picturesAhead_;
  std::unique_ptr<shell::TForm1> form_;

  std::unique_ptr<shell::TForm1> makeForm();
};

}  // namespace testing_support
