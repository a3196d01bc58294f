// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's state: one set of variables shared by every handler and drawing
// routine of the main window. All are zero until start-up gives them their
// values; nothing else owns a copy.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/Color.h"
#include "core/Field.h"
#include "core/PatternRecord.h"
#include "core/ShortString.h"

namespace core {

// States of the main window.
enum : std::uint8_t { gsChoose = 1, gsPlay = 2, gsEnded = 3, gsDesign = 11 };

// A flag: 0 is false, any other value true (values read from files are kept as they are).
using Flag = std::uint8_t;

// The settings file's one record: sound, order, hidden score, then the last
// pattern file as a length byte and up to 250 characters.
constexpr std::size_t kSettingsFileSize = 254;
using SettingsBytes = std::array<std::uint8_t, kSettingsFileSize>;

// A wrong click of a round: the number clicked and the number wanted.
struct WrongClick {
  int clicked = 0;
  int wanted = 0;
  bool operator==(const WrongClick&) const = default;
};

struct GameVariables {
  Grid Pattern{};                // nonzero: the field belongs to the current pattern
  Grid Painted{};                // nonzero: painted this round (the Pattern entry copied)
  std::uint8_t Target = 0;       // number the child must click next, 1..100
  std::uint8_t WrongStreak = 0;  // wrong clicks since the last correct one
  TColor PaintColor = 0;
  std::uint16_t Errors = 0;
  std::uint16_t Correct = 0;
  std::uint16_t Seconds = 0;
  std::vector<WrongClick> WrongClicks;  // this round's, in order, for the round log
  Flag RoundLogged = 0;                 // this round has its line in the round log
  std::uint8_t GameState = 0;
  Flag DesignDirty = 0;
  Flag RoundDone = 0;
  Flag OrderedMode = 0;  // true: ascending ("Leicht"); false: random ("Schwer")
  Flag SoundOn = 0;
  Flag MessageShown = 0;
  Flag HintsShown = 0;
  Flag HideScore = 0;
  std::uint8_t PatternCount = 0;  // nonzero Pattern entries when read or saved
  core::PatternRecord PatternRecord;
  SettingsBytes SettingsRecord{};
  // The program's folders, each with a trailing '/'. They hold the whole path:
  // a folder deep in the file system must work as well as a short one.
  QString AppDir;
  QString PatternDir;
  QString PictureDir;
  ShortString<200> PatternName;
  ShortString<30> ProgName;
  // State of the run time's pseudo-random generator: 0 at start, never seeded.
  std::uint32_t RandSeed = 0;

  bool PatternIsEmpty() const;
  void ClearPainted();
  void ClearPattern();
  // A draw from 0 to range - 1: seed := seed * 134775813 + 1, result the upper
  // 32 bits of seed * range.
  int Random(int range);
};

}  // namespace core
