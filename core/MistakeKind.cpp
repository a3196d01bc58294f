// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/MistakeKind.h"

#include <cstdlib>

#include "core/Field.h"

namespace core {

namespace {

// The digits of a number below 100 written as two (7 is "07"), swapped.
// 100 has three digits and no partner.
bool digitsSwapped(int a, int b) { return a < 100 && b < 100 && b == (a % 10) * 10 + a / 10; }

}  // namespace

MistakeKind classifyMistake(int clicked, int wanted) {
  if (digitsSwapped(clicked, wanted)) return MistakeKind::DigitReversal;
  const Field c = fieldOfNumber(clicked);
  const Field w = fieldOfNumber(wanted);
  const int columns = std::abs(c.column - w.column);
  const int rows = std::abs(c.row - w.row);
  if (rows == 0 && columns == 1) return MistakeKind::Beside;
  if (columns == 0 && rows == 1) return MistakeKind::AboveOrBelow;
  if (columns == 1 && rows == 1) return MistakeKind::Near;
  return MistakeKind::FarOff;
}

}  // namespace core
