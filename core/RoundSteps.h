#pragma once
// Steps that several commands share: starting a round over with the pattern in
// place, and the title line under the board.

#include "core/TForm1.h"

namespace core {

// Every round start clears the painted grid, zeroes the round and only then
// asks for the first number, so that NextTarget sees a clean board (it may end
// the round at once when the pattern has no field).
void startRoundWithCurrentPattern(TForm1& form);

// "Muster: " and the name of the pattern's file (the open dialog's file, which
// a failed read leaves and a save in the designer sets). The whole name is
// shown, even when PatternName keeps only its start.
void drawNameLine(TForm1& form);

}  // namespace core
