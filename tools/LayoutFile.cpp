// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the screen's layout into the file named by its one argument, for the
// scripts that click the real program (the end-to-end tests and the measuring
// script), one place a line:
//   window 0 0 800 600
//   board 340 60 400 400
//   cell 40
//   lb_zeit 178 395 58 27
//   button sh_Open 280 520 55 75 O
// Places are in window pixels: left, top, width, height; a button's line ends
// with the letter that acts on it with Strg.

#include <cstdio>

#include "core/Field.h"
#include "screen/Layout.h"

namespace {

void printPlace(std::FILE* out, const char* name, const QRect& place, const char* end = "\n") {
  std::fprintf(out, "%s %d %d %d %d%s", name, place.x(), place.y(), place.width(), place.height(), end);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kolvex_layout FILE\n");
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  printPlace(out, "window", QRect(QPoint(0, 0), screen::kWindowSize));
  printPlace(out, "board", screen::kBoard);
  std::fprintf(out, "cell %d\n", core::kCellSize);
  std::fprintf(out, "square %d\n", core::kSquareSize);
  printPlace(out, "message", screen::kMessageArea);
  printPlace(out, "progress", screen::kProgressTrack);
  printPlace(out, "toolbar", screen::kToolbarStrip);
  printPlace(out, "lb_Richtige", screen::kRightCounter.label);
  printPlace(out, "lb_Fehler", screen::kWrongCounter.label);
  printPlace(out, "lb_zeit", screen::kTimeCounter.label);
  for (const screen::Button& button : screen::kButtons) {
    std::fprintf(out, "button ");
    printPlace(out, button.name, button.hotSpot, " ");
    std::fprintf(out, "%c\n", button.key);
  }
  return std::fclose(out) == 0 ? 0 : 1;
}
