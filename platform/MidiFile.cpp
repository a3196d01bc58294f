#include <QByteArray>
#include <QFile>

#include "platform/SoundMixer.h"

namespace platform {

bool startsAsMidiFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(12);
  return head.startsWith("MThd") || (head.startsWith("RIFF") && head.mid(8, 4) == "RMID");
}

}  // namespace platform
