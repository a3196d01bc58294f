// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A started game for benchmarks: its own program folder in a temporary
// directory (the built "Bilder", a "Reihen" with a pattern of all hundred
// fields), dialogs that choose that pattern, and either a silent sound device
// (to time the game's own work) or a given one (to time real sound calls).
// The window is shown, so drawing reaches Qt's backing store as in the program.

#include <QTemporaryDir>
#include <memory>

#include "platform/QtPrinter.h"
#include "shell/TForm1.h"

namespace bench {

// A sound device that does nothing: the game's work without any audio.
class SilentSound : public platform::Sound {
 public:
  void setFileName(const QString& path) override { fileName_ = path; }
  QString fileName() const override { return fileName_; }
  void open() override {}
  void play() override {}
  void stop() override {}
  void playEffect(const QString&) override {}

 private:
  QString fileName_;
};

// Answers every open dialog with one file and every message with OK.
class AnsweringDialogs : public platform::Dialogs {
 public:
  QString openAnswer;
  std::optional<QString> openFile(const platform::FileDialogSetup&) override { return openAnswer; }
  std::optional<QString> saveFile(const platform::FileDialogSetup&) override { return std::nullopt; }
  std::optional<core::TColor> chooseColor(core::TColor) override { return std::nullopt; }
  platform::ModalResult messageDlg(const QString&, platform::MsgDlgType, const platform::MsgDlgButtons&, int,
                                   const QString&, platform::EscapeKey) override {
    return platform::ModalResult::OK;
  }
  void showMessage(const QString&) override {}
  std::optional<platform::ChoiceAnswer> askChoice(const platform::ChoiceQuestion&) override { return std::nullopt; }
  bool print(int, const platform::DrawPage&) override { return false; }
  std::optional<platform::PageViewAnswer> viewPage(const platform::PageView&) override { return std::nullopt; }
};

class BenchGame {
 public:
  // With `sound` null the game is silent.
  explicit BenchGame(platform::Sound* sound = nullptr);
  ~BenchGame();
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  shell::TForm1& form() { return *form_; }

  // Chooses the hundred-field pattern with "Öffnen"; the round starts after
  // the command's pause of 200 ms, in ascending order unless `random`.
  void openFullPattern(bool random = false);
  // The correct field's release on the board hot spot, as a mouse event.
  void releaseOnTarget();
  // A release on a field that is not the announced one.
  void releaseOnWrongField();
  // Releases the mouse over the field with this number (1..100).
  void releaseOn(int number);
  // Lets Qt paint what the game drew: the window surface reaches the backing store.
  static void flushPaints();
  // "Noch einmal" after an ended round, or "Abbrechen" then "Noch einmal" in play.
  void restartRound();

 private:
  QTemporaryDir folder_;
  SilentSound silent_;
  AnsweringDialogs dialogs_;
  std::unique_ptr<platform::QtPrinter> printer_;
  std::unique_ptr<shell::TForm1> form_;
};

}  // namespace bench
