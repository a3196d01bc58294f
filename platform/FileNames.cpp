// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileNames.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString findFileIgnoringCase(const QString& path) {
  const QFileInfo info(path);
  if (info.exists()) return path;
  const QDir folder = info.dir();
  const QString wanted = info.fileName();
  const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& entry : entries) {
    if (entry.compare(wanted, Qt::CaseInsensitive) == 0) return folder.filePath(entry);
  }
  return path;
}

QString fileNamePart(const QString& path) {
  // Only '/' separates folders here: colons and backslashes are ordinary
  // characters of a file name on this system.
  return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

}  // namespace platform
