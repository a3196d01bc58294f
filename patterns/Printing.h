#pragma once
// "Drucken": one page with a dated heading and the hundred-field as framed
// squares, painted fields in the pattern's colour. No field numbers.

#include "core/GameVariables.h"
#include "platform/Printer.h"

namespace patterns {

// The designer prints the pattern being drawn; after a round the painted
// board. Throws platform::PrinterError when no printer takes the page.
void printBoard(const core::GameVariables& game, platform::Printer& printer);

}  // namespace patterns
