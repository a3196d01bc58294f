// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SettingsRecord.h"

#include <QStringDecoder>
#include <algorithm>

namespace core {

SettingsFlags flagsOf(const SettingsBytes& record) {
  return {record[kSoundOnByte], record[kOrderedModeByte], record[kHideScoreByte]};
}

// Writes the three flag bytes alone; the path and its length in the same record stay.
void storeFlags(SettingsBytes& record, const SettingsFlags& flags) {
  record[kSoundOnByte] = flags.soundOn;
  record[kOrderedModeByte] = flags.orderedMode;
  record[kHideScoreByte] = flags.hideScore;
}

void takeSettings(GameVariables& game, const SettingsFlags& flags) {
  game.SoundOn = flags.soundOn;
  game.OrderedMode = flags.orderedMode;
  game.HideScore = flags.hideScore;
}

SettingsFlags settingsOf(const GameVariables& game) { return {game.SoundOn, game.OrderedMode, game.HideScore}; }

QString lastPatternFileOf(const SettingsBytes& record) {
  const std::size_t length = std::min<std::size_t>(record[kPathLengthByte], kPathCapacity);
  const QByteArray bytes(reinterpret_cast<const char*>(record.data() + kPathFirstByte), qsizetype(length));
  // Stateless makes a character cut off at the end an error at once, rather than a rest kept for a
  // further call.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // decode() converts only when its result becomes a QString, so this must stand before
  // hasError(); with auto in place of QString the error would not be known yet.
  const QString text = utf8.decode(bytes);
  if (utf8.hasError()) return QString::fromLatin1(bytes);
  return text;
}

void storeLastPatternFile(SettingsBytes& record, const QString& path) {
  const QByteArray bytes = utf8CutTo(path, kPathCapacity);
  // The cut to 250 bytes makes the length fit in one byte.
  record[kPathLengthByte] = std::uint8_t(bytes.size());
  std::copy(bytes.begin(), bytes.end(), record.begin() + kPathFirstByte);
}

QByteArray utf8CutTo(const QString& text, std::size_t limit) {
  QByteArray bytes = text.toUtf8();
  if (std::size_t(bytes.size()) <= limit) return bytes;
  // A byte 10xxxxxx continues the character before it: cut in front of the
  // first character that no longer fits whole.
  std::size_t end = limit;
  while (end > 0 && (std::uint8_t(bytes[qsizetype(end)]) & 0xC0) == 0x80) --end;
  // With limit 2, "aä" is 61 C3 A4: byte 2 continues a character, so end steps back to 1 and "a"
  // remains.
  bytes.truncate(qsizetype(end));
  return bytes;
}

}  // namespace core
