// The rule of the game: after every correct click and at every round start,
// either announce the number the child must click next, or find that the whole
// pattern is painted and congratulate.

#include "core/TForm1.h"
#include "core/TargetChoice.h"

namespace core {

namespace {

const QString kCongratulationFirstLine = QStringLiteral("Prima! Alle Zahlen");
const QString kCongratulationSecondLine = QStringLiteral("richtig angemalt!");

void announce(TForm1& form, std::uint8_t target) {
  form.Target = target;
  form.DrawTargetPanel();
}

// Ascending order ("Leicht"): the sound, then the number; at the end the
// tune before the congratulation.
void nextInAscendingOrder(TForm1& form, TargetChoice choice) {
  if (!choice.roundComplete) {
    form.PlayEffect(efRight);
    announce(form, choice.target);
    return;
  }
  form.RoundDone = 1;
  form.Timer1.setEnabled(false);
  form.PlayMusic(QStringLiteral("geschafft.MID"));
  form.GameState = gsEnded;
  form.ShowMessageBox(kCongratulationFirstLine, kCongratulationSecondLine);
  form.DrawPlayToolbar();
}

// Random order ("Schwer"): the generator is never seeded, so every run of the
// program asks the same sequence. At the end the tune comes last, after the
// board already shows the end.
void nextInRandomOrder(TForm1& form, TargetChoice choice) {
  form.RoundDone = choice.roundComplete ? 1 : 0;
  if (choice.roundComplete) {
    form.GameState = gsEnded;
    form.Timer1.setEnabled(false);
    form.ShowMessageBox(kCongratulationFirstLine, kCongratulationSecondLine);
    form.DrawPlayToolbar();
    form.PlayMusic(QStringLiteral("geschafft.mid"));
    return;
  }
  form.PlayEffect(efRight);
  announce(form, choice.target);
}

}  // namespace

// Never sets gsPlay: called in another state it announces a number and leaves
// the state alone; only a complete pattern changes it, to gsEnded.
void TForm1::NextTarget() {
  const TargetChoice choice = chooseNextTarget(*this);
  if (OrderedMode)
    nextInAscendingOrder(*this, choice);
  else
    nextInRandomOrder(*this, choice);
}

}  // namespace core
