// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rounds' state transitions: starting, stopping and zeroing a round,
// announcing the next number or ending the round, and entering and leaving
// the designer. Each changes the game state only; the window then draws and
// plays what happened.

#include "core/GameVariables.h"
#include "core/TargetChoice.h"

namespace core {

// A round starts over with the pattern in place: play, nothing painted yet.
void startRound(GameVariables& game);

// The round's counters go to zero and its wrong clicks are forgotten; its message box went with the wiped
// window. Target and the hint flag stay as they are.
void zeroRound(GameVariables& game);

// "Abbrechen" during a round: the board is empty and the round stopped; the
// counters and the announced number stay.
void stopRound(GameVariables& game);

// A round ended by "Abbrechen" (or left that way for the designer), not by
// painting the whole pattern: its announced number and counters still show.
bool roundStopped(const GameVariables& game);

// A finished or stopped round is left for a new one: its box and its end are
// forgotten.
void leaveEndedRound(GameVariables& game);

// Without a pattern there is nothing to play: the start screen.
void backToStart(GameVariables& game);

// A message box is up (a wrong click's or the congratulation) until the next
// release or round takes it away.
void putUpBox(GameVariables& game);

// "Farbe": the colour the board is painted in until the next pattern is read.
void choosePaintColour(GameVariables& game, TColor colour);

// Chooses the next number and takes it as the target, or ends the round
// when the whole pattern is painted (RoundDone and gsEnded). Random order
// also forgets an earlier end.
// Never sets gsPlay: called in another state it announces a number and
// leaves the state alone.
TargetChoice advanceRound(GameVariables& game);

// The order lamps: true when the order changed.
bool chooseOrder(GameVariables& game, bool ordered);

// The sound switch: the new setting.
bool switchSound(GameVariables& game);

// Entering the designer keeps colour, record, name, counters and the painted
// grid of the round before, and starts on an empty, saved drawing.
void enterDesigner(GameVariables& game);

// What the board shows after the designer: no pattern means choosing one,
// a finished round its congratulation, otherwise the round as it stood.
enum class BoardAfterDesigner { ChoosePattern, Congratulation, StoppedRound };

// The pattern comes back from the record (the last file read or saved).
BoardAfterDesigner leaveDesigner(GameVariables& game);

// "Neu": an empty drawing, with nothing to save.
void startNewDrawing(GameVariables& game);

// The drawing is as a file holds it (just read or saved), or the teacher let
// it go: nothing to offer for saving until the next stroke.
void settleDrawing(GameVariables& game);

}  // namespace core
