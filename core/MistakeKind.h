// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What kind of slip a wrong click on the hundred-field was, as a teacher of
// the hundred-field tells them apart: the digits swapped, the field beside
// the wanted one, the one above or below it, one touching it at a corner, or
// somewhere else on the board.

namespace core {

enum class MistakeKind {
  DigitReversal,  // "Zahlendreher": 21 for 12, and 70 for 7 (read as 07)
  Beside,         // "daneben": one field left or right, in the same row
  AboveOrBelow,   // "darüber/darunter": ten more or ten less
  Near,           // "in der Nähe": touching the wanted field at a corner
  FarOff,         // "weit weg": anything else
};

// The kind of the wrong click on `clicked` when `wanted` was asked, both
// 1..100 and different. A reversal is named first: 45 for 54 also touches
// the wanted field at a corner, but the swapped digits are what the teacher
// looks for.
MistakeKind classifyMistake(int clicked, int wanted);

}  // namespace core
