// SPDX-License-Identifier: GPL-3.0-or-later
#include <QByteArray>
#include <QFile>

#include "platform/RegularFile.h"
#include "platform/SoundMixer.h"

namespace platform {

// Recognises a MIDI file by its first twelve bytes: a bare MThd header, or a RIFF container with
// RMID at offset 8.
bool startsAsMidiFile(const QString& path) {
  QFile file;
  if (!openRegularFile(file, path, QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(12);
  return head.startsWith("MThd") || (head.startsWith("RIFF") && head.mid(8, 4) == "RMID");
}

}  // namespace platform
