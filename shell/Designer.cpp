// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern designer on the board: entering it, toggling fields, "Neu" and "Farbe".

#include "core/DesignStroke.h"
#include "core/RoundRules.h"
#include "screen/PlayerTexts.h"
#include "shell/TForm1.h"

namespace shell {

// "Abbruch" hands back colour, record, name, counters and the painted grid of
// the round before, which entering keeps.
void TForm1::sh_designMouseUp() {
  logEndingRound();
  core::enterDesigner(game_);
  screen_.ShowBackground();
  screen_.DrawDesignToolbar();
  resetKeyboardFrame();
}

void TForm1::DesignToggle(core::Field field) {
  const core::DesignStroke stroke = core::toggleDesignField(game_, field);
  screen_.DrawDesignField(field, stroke == core::DesignStroke::Painted);
}

// An unsaved drawing is offered for saving first. The stored name stays: only
// the title line says "unbenannt".
void TForm1::sh_ENeuMouseUp() {
  if (!OfferToSaveTheDrawing()) return;
  core::startNewDrawing(game_);
  screen_.DrawPattern();
  screen_.DrawPatternName(QString::fromUtf8(screen::texts::kUnnamedPatternTitle));
}

// The play toolbar's colour command redraws the designer's grid in gsDesign;
// the colour reaches a file only through "Speichern".
void TForm1::sh_EColorMouseUp() { sh_colorMouseUp(); }

}  // namespace shell
