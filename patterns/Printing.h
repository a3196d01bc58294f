// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Drucken": one page with a dated heading and the hundred-field as framed
// squares, painted fields in the pattern's colour. No field numbers.

#include <QString>

#include "core/GameVariables.h"
#include "platform/Printer.h"

namespace patterns {

struct Page {
  // The page mirrors a window this wide, scaled by the whole times it fits
  // across the printable width.
  int windowWidth;
  // The heading's text before the date.
  QString headingTitle;
};

// The designer prints the pattern being drawn; after a round the painted
// board. Throws platform::PrinterError when no printer takes the page.
void printBoard(const core::GameVariables& game, platform::Printer& printer, const Page& page);

}  // namespace patterns
