// SPDX-License-Identifier: GPL-3.0-or-later
// The play toolbar's commands that open, repeat and stop rounds, change the
// colour and the order of the numbers, and the round clock.

#include "core/ClockTick.h"
#include "core/RoundRules.h"
#include "patterns/PatternFile.h"
#include "shell/PatternFileTexts.h"
#include "shell/TForm1.h"

namespace shell {

// Every round start clears the painted grid, zeroes the round and only then
// asks for the first number, so that NextTarget sees a clean board (it may end
// the round at once when the pattern has no field).
void TForm1::startRoundWithCurrentPattern() {
  core::startRound(game_);
  ResetRound();
  NextTarget();
}

// "Muster: " and the name of the pattern's file (the open dialog's file, which
// a failed read leaves and a save in the designer sets). The whole name is
// shown, even when PatternName keeps only its start.
void TForm1::drawNameLine() { screen_.DrawPatternName(patternTitle(OpenDialog1.FileName)); }

// The chosen file becomes the pattern and its first round starts.
void TForm1::playChosenPattern() {
  const QString path = OpenDialog1.FileName;
  patterns::ReadPatternFile(path, game_.PatternRecord);
  // The round before ends only now that the new pattern could be read.
  logEndingRound();
  patterns::TakePatternRecord(game_);
  patterns::SetPatternNameFromPath(game_, path);
  // The new pattern is in place but the round not started yet: releases that
  // arrive during this wait are dropped by the dispatcher.
  Pause(200);
  core::startRound(game_);
  ResetRound();
  NextTarget();
  screen_.DrawPlayToolbar();
  drawNameLine();
}

// Without a pattern there is nothing to play: back to the start screen. The
// buffer is wiped with the window, so a later repaint shows this screen and
// nothing of the round before it (its box, its counters' captions, its name).
void TForm1::showStartScreen() {
  screen_.ShowBackground();
  screen_.HideCounters();
  core::backToStart(game_);
  screen_.DrawPlayToolbar();
  Pause(100);
  screen_.DrawPrompt();
}

// Zeroes the round and redraws the left panel; the keyboard frame goes back to
// field 1. Target, the clock and the hint flag are left as they are.
void TForm1::ResetRound() {
  screen_.ClearFieldArea();
  core::zeroRound(game_);
  screen_.ShowCounterValues();
  // Wipes the whole window, prompt and message box included, but not the
  // buffer: it keeps toolbar and title line for the next repaint, and the score
  // panel below is composed there anyway. The box is gone with it: a new round
  // starts with its prompt, and its first click has no box to take away.
  screen_.WipeWindow();
  screen_.DrawScorePanel();
  resetKeyboardFrame();
}

// "Öffnen". Everything after the dialog runs under one guard: a failure stops
// the sequence and is reported, and nothing is rolled back. The read comes
// first, so a file that cannot be read leaves the game as it was, the file
// the title line names included.
void TForm1::sh_OpenMouseUp() {
  const QString fileInPlace = OpenDialog1.FileName;
  if (OpenDialog1.Execute(dialogs())) {
    try {
      playChosenPattern();
    } catch (const std::exception&) {
      showReadError(dialogs(), OpenDialog1.FileName, folders_.layout);
      OpenDialog1.FileName = fileInPlace;
    }
  } else if (!game_.PatternIsEmpty()) {
    // Cancelling the dialog with a pattern in place plays it again from the start.
    logEndingRound();
    startRoundWithCurrentPattern();
    screen_.DrawPlayToolbar();
    screen_.DrawScorePanel();
  } else {
    showStartScreen();
  }
}

// "Abbrechen" while playing, "Noch einmal" after a round. Stopping keeps the
// counters and the announced number, and leaves the clock running: it counts
// only in play, so the next round's seconds count from its start.
void TForm1::sh_DeleteMouseUp() {
  PlayMusic(QStringLiteral("start.MID"));
  if (game_.GameState == core::gsEnded) {
    startRoundWithCurrentPattern();
    screen_.DrawPlayToolbar();
  } else if (game_.GameState == core::gsPlay) {
    logEndingRound();
    core::stopRound(game_);
    screen_.ClearFieldArea();
    screen_.DrawPlayToolbar();
  }
  drawNameLine();
}

// "Farbe". The dialog opens with the colour last chosen in it. The board is
// redrawn even when the dialog is cancelled.
void TForm1::sh_colorMouseUp() {
  if (ColorDialog1.Execute(dialogs())) core::choosePaintColour(game_, ColorDialog1.Color);
  if (game_.GameState == core::gsPlay)
    screen_.DrawPainted();
  else if (game_.GameState == core::gsDesign)
    screen_.DrawPattern();
}

// The order lamps take effect with the next number; the round goes on.
void TForm1::sh_LeichtMouseUp() {
  if (core::chooseOrder(game_, true)) screen_.DrawModeIndicators();
}

void TForm1::sh_SchwerMouseUp() {
  if (core::chooseOrder(game_, false)) screen_.DrawModeIndicators();
}

// Ticks once a second while the clock is on; only a running round counts.
// Seconds wrap after 65535.
void TForm1::Timer1Timer() {
  if (core::countSecond(game_)) screen_.ShowSeconds();
}

}  // namespace shell
