#pragma once
// A fresh game for one test: its own program folder in a temporary directory
// (with the built pictures and sounds in "Bilder" and, unless told otherwise, an
// empty "Reihen"), scripted dialogs, recorded sound and a printer that prints
// into a PDF file in that folder.

#include <QTemporaryDir>
#include <memory>

#include "platform/QtPrinter.h"
#include "platform/speed/PicturesReadAhead.h"
#include "shell/TForm1.h"
#include "tests/support/RecordingSound.h"
#include "tests/support/ScriptedDialogs.h"

namespace testing_support {

class TestGame {
 public:
  struct Options {
    bool withPatternFolder = true;   // create "Reihen" beside the program
    bool withPictures = true;        // copy the built "Bilder"
    bool readPicturesAhead = false;  // as the program does, from its start
  };

  TestGame();
  explicit TestGame(Options options);
  ~TestGame();

  // The program folder, with a trailing '/'.
  QString appDir() const;
  QString patternDir() const { return appDir() + QStringLiteral("Reihen/"); }
  QString pictureDir() const { return appDir() + QStringLiteral("Bilder/"); }
  QString printedPdf() const { return appDir() + QStringLiteral("printout.pdf"); }

  // Runs start-up as the program entry does; the result is FormCreate's.
  bool start();
  // Start-up, then shows the window as the message loop would.
  bool startAndShow();
  // Lets the game go as the program's end does (the window, the game and
  // all they hold), keeping the program folder to look at what was left
  // behind. form() is gone after it.
  void endProgram();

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
  std::unique_ptr<platform::QtPrinter> printer_;
  std::unique_ptr<platform::PicturesReadAhead> picturesAhead_;
  std::unique_ptr<shell::TForm1> form_;
};

// The built game folder with its pictures, tunes and sample patterns.
QString builtGameDir();

}  // namespace testing_support
