// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace screen {

// Which picture goes where: each kind fixes its source picture and its place.
using IconKind = std::uint8_t;
enum : IconKind {
  ikOpen = 1,
  ikDelete = 2,
  ikColor = 3,
  ikDesign = 4,
  ikEnde = 5,
  ikENeu = 6,
  ikESave = 7,
  ikEOpen = 8,
  ikEColor = 9,
  ikEEsc = 10,
  ikEFertig = 11,
  ikEPrinter = 12,
  ikPrinter = 13,
  ikSoundOn = 14,
  ikSoundOff = 15,
  ikMessageBox = 16,
  ikEWorksheet = 17,
  ikELog = 18,
};

}  // namespace screen
