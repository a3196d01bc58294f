// The rule of the game: after every correct click and at every round start,
// either announce the number the child must click next, or find that the whole
// pattern is painted and congratulate.

#include <optional>

#include "core/TForm1.h"

namespace core {

namespace {

// Painted holds 0 or a copy of the Pattern entry (every round starts cleared,
// a correct click copies the entry), so an entry that differs marks a pattern
// field not painted yet.
bool differsFromPattern(const GameVariables& game, Field field) {
  const auto index = std::size_t(gridIndex(field));
  return game.Painted[index] != game.Pattern[index];
}

bool isLeftToPaint(const GameVariables& game, Field field) {
  return game.Pattern[std::size_t(gridIndex(field))] != 0 && differsFromPattern(game, field);
}

// Number order: along the row, then down; after field 100 comes field 1.
Field followingField(Field field) {
  if (field.column < 9) return Field{field.column + 1, field.row};
  if (field.row < 9) return Field{0, field.row + 1};
  return Field{0, 0};
}

std::optional<Field> lowestDifferingField(const GameVariables& game) {
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 10; ++column)
      if (differsFromPattern(game, Field{column, row})) return Field{column, row};
  return std::nullopt;
}

// The first field left to paint at or after `start`, wrapping from 100 to 1.
// Callers have found a field left, so one lap of the board always reaches one.
Field firstLeftToPaintFrom(const GameVariables& game, Field start) {
  Field field = start;
  for (int step = 0; step < 100 && !isLeftToPaint(game, field); ++step) field = followingField(field);
  return field;
}

const QString kCongratulationFirstLine = QStringLiteral("Prima! Alle Zahlen");
const QString kCongratulationSecondLine = QStringLiteral("richtig angemalt!");

void announce(TForm1& form, Field field) {
  form.Target = std::uint8_t(fieldNumber(field));
  form.DrawTargetPanel();
}

// Ascending order ("Leicht"): the lowest number still to paint.
void nextInAscendingOrder(TForm1& form) {
  if (const std::optional<Field> next = lowestDifferingField(form)) {
    form.PlayEffect(efRight);
    announce(form, *next);
    return;
  }
  form.RoundDone = 1;
  form.Timer1.setEnabled(false);
  form.PlayMusic(QStringLiteral("geschafft.MID"));
  form.GameState = gsEnded;
  form.ShowMessageBox(kCongratulationFirstLine, kCongratulationSecondLine);
  form.DrawPlayToolbar();
}

// Random order ("Schwer"): the first field still to paint at or after a drawn
// field. The draws are row first, then column; the generator is never seeded,
// so every run of the program asks the same sequence.
void nextInRandomOrder(TForm1& form) {
  form.RoundDone = 1;
  for (int column = 0; column < 10; ++column)
    for (int row = 0; row < 10; ++row)
      if (differsFromPattern(form, Field{column, row})) form.RoundDone = 0;

  if (form.RoundDone) {
    // The tune comes last here, after the board already shows the end.
    form.GameState = gsEnded;
    form.Timer1.setEnabled(false);
    form.ShowMessageBox(kCongratulationFirstLine, kCongratulationSecondLine);
    form.DrawPlayToolbar();
    form.PlayMusic(QStringLiteral("geschafft.mid"));
    return;
  }
  form.PlayEffect(efRight);
  const int row = form.Random(10);
  const int column = form.Random(10);
  announce(form, firstLeftToPaintFrom(form, Field{column, row}));
}

}  // namespace

// Never sets gsPlay: called in another state it announces a number and leaves
// the state alone; only a complete pattern changes it, to gsEnded.
void TForm1::NextTarget() {
  if (OrderedMode)
    nextInAscendingOrder(*this);
  else
    nextInRandomOrder(*this);
}

}  // namespace core
