/*
 * Runs the form's own round-start steps in a fixed order and draws the title from the dialog's
 * file name.
 */
#include "core/RoundSteps.h"

#include "patterns/PatternFileTexts.h"

namespace core {

void startRoundWithCurrentPattern(TForm1& form) {
  form.GameState = gsPlay;
  form.ClearPainted();
  form.ResetRound();
  form.NextTarget();
}

void drawNameLine(TForm1& form) {
  form.DrawPatternName(patterns::patternTitle(form.OpenDialog1.FileName));
}

}  // namespace core
