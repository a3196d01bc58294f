// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one record of the settings file "Kolvex.ini", 254 bytes, no header:
//   byte 0  SoundOn      (0 off, 1 on)
//   byte 1  OrderedMode  (0 "Schwer", 1 "Leicht")
//   byte 2  HideScore    (0 shown, 1 hidden)
//   byte 3  length of the last pattern file's path, 0..250
//   bytes 4..253  the path, as UTF-8; bytes after the length are not significant
// Flags are copied byte for byte: a value other than 0 or 1 read from a file is
// kept and written back as it came.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "core/GameVariables.h"

namespace core {

constexpr std::size_t kSoundOnByte = 0;
constexpr std::size_t kOrderedModeByte = 1;
constexpr std::size_t kHideScoreByte = 2;
constexpr std::size_t kPathLengthByte = 3;
constexpr std::size_t kPathFirstByte = 4;
constexpr std::size_t kPathCapacity = kSettingsFileSize - kPathFirstByte;  // 250

struct SettingsFlags {
  std::uint8_t soundOn = 0;
  std::uint8_t orderedMode = 0;
  std::uint8_t hideScore = 0;
};

SettingsFlags flagsOf(const SettingsBytes& record);
void storeFlags(SettingsBytes& record, const SettingsFlags& flags);

// Sound on, "Leicht", the score shown: the settings until a file says otherwise.
inline constexpr SettingsFlags kDefaultSettings{1, 1, 0};
// The flags take effect in the game, and back.
void takeSettings(GameVariables& game, const SettingsFlags& flags);
SettingsFlags settingsOf(const GameVariables& game);

// The stored path. A length byte above 250 counts as 250, the most the record
// holds. Bytes that are not UTF-8 are taken as Latin-1, so a path written by an
// 8-bit system still reads as text.
QString lastPatternFileOf(const SettingsBytes& record);

// Stores `path` as UTF-8, cut to at most 250 bytes without splitting a
// character. Bytes after the new path keep what the record held.
void storeLastPatternFile(SettingsBytes& record, const QString& path);

// `text` as UTF-8, cut to at most `limit` bytes at a character boundary.
QByteArray utf8CutTo(const QString& text, std::size_t limit);

}  // namespace core
