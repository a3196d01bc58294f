// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpus of the settings file fuzzer: records as the game
// writes them (through its own codec) and the odd files found on school
// machines: cut short, grown longer, hand-edited flags and lengths, paths in
// UTF-8 and in an 8-bit code page.
//
// Usage: kolvex_settings_seeds <folder>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "core/SettingsRecord.h"

namespace {

QByteArray recordOf(const core::SettingsFlags& flags, const QString& path) {
  core::SettingsBytes record{};
  core::storeFlags(record, flags);
  if (!path.isEmpty()) core::storeLastPatternFile(record, path);
  return QByteArray(reinterpret_cast<const char*>(record.data()), qsizetype(record.size()));
}

bool writeSeed(const QDir& folder, const char* name, const QByteArray& bytes) {
  QFile file(folder.filePath(QString::fromLatin1(name)));
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(folder.path())) return 1;

  const QByteArray firstRun = recordOf({1, 1, 0}, {});
  const QByteArray chosen = recordOf({0, 0, 1}, QStringLiteral("/home/lehrer/Kolvex/Reihen/Haus.zrn"));
  const QByteArray umlauts = recordOf({1, 0, 0}, QString::fromUtf8("/schule/Übungen/Bär und Möwe.zrn"));
  // 249 ASCII characters and then a two-byte one that no longer fits whole.
  const QByteArray cutLong = recordOf({1, 1, 0}, QString(249, QLatin1Char('a')) + QString::fromUtf8("ä.zrn"));

  QByteArray latin1 = recordOf({1, 1, 0}, {});
  const QByteArray latin1Path("C:\\Schule\\B\xE4r.zrn");
  latin1[3] = char(latin1Path.size());
  latin1.replace(4, latin1Path.size(), latin1Path);

  QByteArray length255 = chosen;
  length255[3] = char(255);
  QByteArray flags2 = chosen;
  flags2[0] = flags2[1] = flags2[2] = 2;

  const bool ok = writeSeed(folder, "first-run-254.ini", firstRun) && writeSeed(folder, "chosen-254.ini", chosen) &&
                  writeSeed(folder, "umlauts-254.ini", umlauts) && writeSeed(folder, "cut-long-254.ini", cutLong) &&
                  writeSeed(folder, "latin1-254.ini", latin1) && writeSeed(folder, "length255-254.ini", length255) &&
                  writeSeed(folder, "flags2-254.ini", flags2) && writeSeed(folder, "short-253.ini", chosen.left(253)) &&
                  writeSeed(folder, "longer-300.ini", chosen + QByteArray(46, '\x5A')) &&
                  writeSeed(folder, "empty-0.ini", QByteArray());
  return ok ? 0 : 1;
}
