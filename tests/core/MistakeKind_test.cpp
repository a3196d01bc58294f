// SPDX-License-Identifier: GPL-3.0-or-later
// The kind of a wrong click, from the number clicked and the number wanted.

#include "core/MistakeKind.h"

#include <gtest/gtest.h>

namespace {

using core::MistakeKind;

TEST(MistakeKind, EachWrongClickIsClassifiedAsATeacherOfTheHundredFieldWould) {
  struct Case {
    int clicked, wanted;
    MistakeKind kind;
  };
  const Case cases[] = {
      // swapped digits, either way round, a single digit read as two
      {21, 12, MistakeKind::DigitReversal},
      {12, 21, MistakeKind::DigitReversal},
      {70, 7, MistakeKind::DigitReversal},
      {7, 70, MistakeKind::DigitReversal},
      {91, 19, MistakeKind::DigitReversal},
      // 45 and 54 touch at a corner; the reversal is named
      {45, 54, MistakeKind::DigitReversal},
      {1, 10, MistakeKind::DigitReversal},
      // 100 has three digits and no partner
      {1, 100, MistakeKind::FarOff},
      {100, 1, MistakeKind::FarOff},
      // beside, in the same row only
      {13, 12, MistakeKind::Beside},
      {11, 12, MistakeKind::Beside},
      {100, 99, MistakeKind::Beside},
      // 10 and 11 follow each other but lie at the two ends of different rows
      {11, 10, MistakeKind::FarOff},
      {10, 11, MistakeKind::FarOff},
      {20, 21, MistakeKind::FarOff},
      // above and below
      {2, 12, MistakeKind::AboveOrBelow},
      {22, 12, MistakeKind::AboveOrBelow},
      {90, 100, MistakeKind::AboveOrBelow},
      // touching at a corner, also across a row's end
      {23, 12, MistakeKind::Near},
      {1, 12, MistakeKind::Near},
      {3, 12, MistakeKind::Near},
      {21, 10, MistakeKind::FarOff},
      {19, 10, MistakeKind::Near},
      // two steps away or more
      {14, 12, MistakeKind::FarOff},
      {32, 12, MistakeKind::FarOff},
      {34, 12, MistakeKind::FarOff},
      {99, 2, MistakeKind::FarOff},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.clicked << " for " << c.wanted);
    EXPECT_EQ(core::classifyMistake(c.clicked, c.wanted), c.kind);
  }
}

}  // namespace
