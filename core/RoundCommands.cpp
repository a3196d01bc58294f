// The play toolbar's commands that open, repeat and stop rounds, change the
// colour and the order of the numbers, and the round clock.

#include <exception>

#include "core/ClockTick.h"
#include "core/RoundSteps.h"
#include "core/TForm1.h"
#include "patterns/PatternFileTexts.h"

namespace core {

namespace {

QString decimal(int value) { return QString::number(value); }

// The chosen file becomes the pattern and its first round starts.
void playChosenPattern(TForm1& form) {
  const QString path = form.OpenDialog1.FileName;
  form.ReadPatternFile(path);
  form.TakePatternRecord();
  form.SetPatternNameFromPath(path);
  // The new pattern is in place but the round not started yet: releases that
  // arrive during this wait are dropped by the dispatcher.
  form.Pause(200);
  form.ClearPainted();
  form.GameState = gsPlay;
  form.ResetRound();
  form.NextTarget();
  form.DrawPlayToolbar();
  drawNameLine(form);
}

// Cancelling the dialog with a pattern in place plays it again from the start.
void playCurrentPatternAgain(TForm1& form) {
  startRoundWithCurrentPattern(form);
  form.DrawPlayToolbar();
  form.DrawScorePanel();
}

// Without a pattern there is nothing to play: back to the start screen. The
// buffer is wiped with the window, so a later repaint shows this screen and
// nothing of the round before it (its box, its counters' captions, its name).
void showStartScreen(TForm1& form) {
  form.ScreenBmp.canvas().copyRect(0, 0, 800, 600, form.BackgroundBmp.canvas(), 0, 0);
  form.Canvas().copyRect(0, 0, 800, 600, form.ScreenBmp.canvas(), 0, 0);
  form.lb_Richtige->hide();
  form.lb_Fehler->hide();
  form.lb_zeit->hide();
  form.GameState = gsChoose;
  form.DrawPlayToolbar();
  form.Pause(100);
  form.DrawBigText(60, 200, QStringLiteral("Klicke auf ÖFFNEN und"));
  form.DrawBigText(90, 225, QStringLiteral("wähle ein Muster!"));
}

}  // namespace

// Zeroes the round and redraws the left panel. Target, the clock and the
// hint flag are left as they are; the message box goes with the wiped window.
void TForm1::ResetRound() {
  ClearFieldArea();
  Errors = 0;
  Correct = 0;
  Seconds = 0;
  RoundDone = 0;
  WrongStreak = 0;
  lb_Fehler->setText(decimal(Errors));
  lb_Richtige->setText(decimal(Correct));
  lb_zeit->setText(decimal(Seconds));
  // Wipes the whole window, prompt and message box included, but not the
  // buffer: it keeps toolbar and title line for the next repaint, and the score
  // panel below is composed there anyway. The box is gone with it: a new round
  // starts with its prompt, and its first click has no box to take away.
  Canvas().copyRect(0, 0, 800, 600, BackgroundBmp.canvas(), 0, 0);
  MessageShown = 0;
  DrawScorePanel();
}

// "Öffnen". Everything after the dialog runs under one guard: a failure stops
// the sequence and is reported, and nothing is rolled back. The read comes
// first, so a file that cannot be read leaves the game as it was, the file
// the title line names included.
void TForm1::sh_OpenMouseUp() {
  const QString fileInPlace = OpenDialog1.FileName;
  if (OpenDialog1.Execute(dialogs())) {
    try {
      playChosenPattern(*this);
    } catch (const std::exception&) {
      patterns::showReadError(dialogs(), OpenDialog1.FileName);
      OpenDialog1.FileName = fileInPlace;
    }
  } else if (!PatternIsEmpty()) {
    playCurrentPatternAgain(*this);
  } else {
    showStartScreen(*this);
  }
}

// "Abbrechen" while playing, "Noch einmal" after a round. Stopping keeps the
// counters and the announced number, and leaves the clock running: it counts
// only in play, so the next round's seconds count from its start.
void TForm1::sh_DeleteMouseUp() {
  PlayMusic(QStringLiteral("start.MID"));
  if (GameState == gsEnded) {
    startRoundWithCurrentPattern(*this);
    DrawPlayToolbar();
  } else if (GameState == gsPlay) {
    GameState = gsEnded;
    ClearPainted();
    ClearFieldArea();
    DrawPlayToolbar();
  }
  drawNameLine(*this);
}

// "Farbe". The dialog opens with the colour last chosen in it. The board is
// redrawn even when the dialog is cancelled.
void TForm1::sh_colorMouseUp() {
  if (ColorDialog1.Execute(dialogs())) PaintColor = ColorDialog1.Color;
  if (GameState == gsPlay)
    DrawPainted();
  else if (GameState == gsDesign)
    DrawPattern();
}

// The order lamps take effect with the next number; the round goes on.
void TForm1::sh_LeichtMouseUp() {
  if (OrderedMode) return;
  OrderedMode = 1;
  DrawModeIndicators();
}

void TForm1::sh_SchwerMouseUp() {
  if (!OrderedMode) return;
  OrderedMode = 0;
  DrawModeIndicators();
}

// Ticks once a second while the clock is on; only a running round counts.
// Seconds wrap after 65535.
void TForm1::Timer1Timer() {
  if (countSecond(*this)) lb_zeit->setText(decimal(Seconds));
}

}  // namespace core
