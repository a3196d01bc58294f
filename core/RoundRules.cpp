// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RoundRules.h"

namespace core {

void startRound(GameVariables& game) {
  game.GameState = gsPlay;
  game.ClearPainted();
}

// Clears RoundLogged, which lets takeEndingRound give a record again; the ending round's record
// must be taken before this, as its counters and wrong clicks are lost here.
void zeroRound(GameVariables& game) {
  game.Errors = 0;
  game.Correct = 0;
  game.Seconds = 0;
  game.WrongClicks.clear();
  game.RoundLogged = 0;
  game.RoundDone = 0;
  game.WrongStreak = 0;
  game.MessageShown = 0;
}

void stopRound(GameVariables& game) {
  game.GameState = gsEnded;
  game.ClearPainted();
}

bool roundStopped(const GameVariables& game) { return game.GameState == gsEnded && !game.RoundDone; }

void leaveEndedRound(GameVariables& game) {
  game.MessageShown = 0;
  game.RoundDone = 0;
}

void backToStart(GameVariables& game) { game.GameState = gsChoose; }

void putUpBox(GameVariables& game) { game.MessageShown = 1; }

void choosePaintColour(GameVariables& game, TColor colour) { game.PaintColor = colour; }

// On a complete round Target keeps the last number. RoundDone is cleared before the check for
// completion, so that an end found now is not wiped again.
TargetChoice advanceRound(GameVariables& game) {
  const TargetChoice choice = chooseNextTarget(game);
  if (!game.OrderedMode) game.RoundDone = 0;
  if (choice.roundComplete) {
    game.RoundDone = 1;
    game.GameState = gsEnded;
  } else {
    game.Target = choice.target;
  }
  return choice;
}

bool chooseOrder(GameVariables& game, bool ordered) {
  if (bool(game.OrderedMode) == ordered) return false;
  game.OrderedMode = ordered ? 1 : 0;
  return true;
}

bool switchSound(GameVariables& game) {
  // A nonzero SoundOn other than 1 counts as on and turns to 0.
  game.SoundOn = game.SoundOn ? 0 : 1;
  return game.SoundOn;
}

// RoundDone is left as it was, since leaveDesigner reads it to tell a finished round from a
// stopped one.
void enterDesigner(GameVariables& game) {
  game.MessageShown = 0;
  game.GameState = gsDesign;
  game.ClearPattern();
  game.DesignDirty = 0;
}

BoardAfterDesigner leaveDesigner(GameVariables& game) {
  game.Pattern = game.PatternRecord.cells();
  if (game.PatternIsEmpty()) {
    game.GameState = gsChoose;
    return BoardAfterDesigner::ChoosePattern;
  }
  // Set first because roundStopped also tests for gsEnded; RoundDone alone then decides the
  // result.
  game.GameState = gsEnded;
  return roundStopped(game) ? BoardAfterDesigner::StoppedRound : BoardAfterDesigner::Congratulation;
}

void startNewDrawing(GameVariables& game) {
  game.ClearPattern();
  game.DesignDirty = 0;
}

void settleDrawing(GameVariables& game) { game.DesignDirty = 0; }

}  // namespace core
