// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window of the game. Its event handlers are the game's commands:
// each asks the rules what happened, then has the screen draw it and the
// sound play it. It owns the window, the game state and the screen.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/Field.h"
#include "core/GameVariables.h"
#include "patterns/TableSheet.h"
#include "platform/Dialogs.h"
#include "platform/FormWindow.h"
#include "platform/Pause.h"
#include "platform/PictureFiles.h"
#include "platform/Printer.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "screen/Screen.h"
#include "shell/EffectKind.h"
#include "shell/GameFolders.h"

namespace shell {

// What the window gets from outside: real devices in the program, fakes in tests.
struct Services {
  platform::Dialogs& dialogs;
  platform::Sound& sound;
  platform::Printer& printer;
  QString appDir;                   // the program's folder, with a trailing '/'
  std::function<void()> terminate;  // asks the message loop to end
  platform::PictureFiles& pictures = platform::picturesOnDisk();
  // Lets the window's events run for the given milliseconds; the soak's own
  // returns at once after delivering the events it wants to arrive meanwhile.
  std::function<void(std::uint16_t ms)> pause = platform::pauseProcessingEvents;
  // Where the system layout finds each user's own folders ($HOME, $XDG_...).
  Environment environment = processEnvironment;
};

class TForm1 {
 public:
  explicit TForm1(Services services);
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // The game state and the screen, for the program's tests to set up and look at.
  core::GameVariables& game() { return game_; }
  const core::GameVariables& game() const { return game_; }
  screen::Screen& screen() { return screen_; }
  const screen::Screen& screen() const { return screen_; }
  platform::FormWindow& window() { return *window_; }
  // Where the pictures, the patterns and the settings are (shell/GameFolders.h);
  // known once start-up has run.
  const GameFolders& folders() const { return folders_; }

  // ---- start-up and shut-down ----
  // Runs the creation steps; false when start-up could not complete (a picture
  // is missing, or "Reihen" is missing and was not created): the program must
  // then end without showing its window.
  bool FormCreate();
  // The pattern folders the file dialogs' side bars offer.
  void OfferPatternPlaces();
  bool EnsureDirectory(const QString& Folder);
  // The system layout's folder for the user's own patterns, made without a
  // question; when it cannot be made, a warning, and the game still starts.
  void MakeOwnPatternFolder();
  void ReadSettings();
  // The round log keeps its most recent rounds (shell/RoundLog.cpp).
  void KeepTheLogsRecentRounds();
  void sh_EndeMouseUp();
  void Pause(std::uint16_t ms);
  bool terminateRequested() const { return terminateRequested_; }
  bool isPausing() const { return pauseDepth_ > 0; }

  // ---- sound ----
  void PlayMusic(const QString& name);
  void PlayEffect(EffectKind kind);
  void sh_SoundMouseUp();

  // ---- the rounds ----
  void NextTarget();
  void Shape1MouseUp(int X, int Y);
  void ResetRound();
  void sh_OpenMouseUp();
  void sh_DeleteMouseUp();
  void sh_colorMouseUp();
  void sh_LeichtMouseUp();
  void sh_SchwerMouseUp();
  void Timer1Timer();
  void FormShow();
  void FormPaint();
  // The window's drawing scale changed (shell/ScaleChange.cpp).
  void DrawingScaleChanged();
  void sh_PrinterMouseUp();

  // ---- the keyboard on the board ----
  // An arrow moves the keyboard frame one field and shows it; Enter and Space
  // release on the framed field, as the mouse does there.
  void BoardKeyDown(platform::FrameKey key);

  // ---- the designer ----
  void DesignToggle(core::Field field);
  void sh_designMouseUp();
  void sh_ENeuMouseUp();
  void sh_EOpenMouseUp();
  // True when the pattern was written; false when the dialog was cancelled, the
  // overwrite declined or the write failed (its message already shown).
  bool sh_ESaveMouseUp();
  void sh_EColorMouseUp();
  void sh_EprinterMouseUp();
  // "Arbeitsblatt": the drawing as a worksheet for the paper lesson, after a
  // question for the order of its numbers and the answer key, through the
  // system's print dialog.
  void sh_EWorksheetMouseUp();
  // "Protokoll": the summary of the round log for a period, to print, and the
  // log to empty after a question.
  void sh_ELogMouseUp();
  void sh_EEscMouseUp();
  void sh_EFertigMouseUp();
  // Asked when the window system closes the game (its close button, Alt+F4,
  // the task bar) or the desktop's session ends (logging out, shutting down):
  // true lets the program end. A drawing not yet saved is offered for saving
  // first, with the question of "Fertig".
  bool FormCloseQuery();
  // Whether the designer holds a drawing that was neither saved nor let go.
  bool HasUnsavedDrawing() const;
  // Asked before a command replaces or drops the drawing ("Neu", "Öffnen",
  // closing): true when it may go on, because nothing is unsaved, the teacher
  // saved it now, or answered "Nein". "Abbrechen" and a save that did not
  // happen give false: the drawing stays.
  bool OfferToSaveTheDrawing();

  // ---- the window's other components ----
  platform::Timer Timer1;
  platform::OpenDialog OpenDialog1;
  platform::SaveDialog SaveDialog1;
  platform::ColorDialog ColorDialog1;
  platform::Sound& MediaPlayer1;

 private:
  void createComponents();
  void bindRelease(screen::SpotName spot, void (TForm1::*handler)());
  // Runs a handler for an event, showing any failure that escapes it.
  void dispatch(const std::function<void()>& handler);
  void requestTerminate();
  platform::Dialogs& dialogs() { return services_.dialogs; }

  // Steps several handlers share.
  void startRoundWithCurrentPattern();
  void drawNameLine();
  void showMessage(const QString& line1, const QString& line2);
  void showCongratulation();
  void restartEndedRound();
  void judgeClick(core::Field field);
  void playChosenPattern();
  // The round that ends now gets its line in the round log (shell/RoundLog.cpp).
  void logEndingRound();
  void printRoundLogSheet(const patterns::TableSheet& sheet);
  void askAndEmptyRoundLog();
  void showStartScreen();
  // The frame goes back to field 1, unseen until the next key.
  void resetKeyboardFrame();

  std::unique_ptr<platform::FormWindow> window_;
  core::GameVariables game_;
  GameFolders folders_;
  screen::Screen screen_;
  Services services_;
  core::Field framed_{0, 0};  // where the keyboard frame stands
  int pauseDepth_ = 0;
  bool terminateRequested_ = false;
};

}  // namespace shell
