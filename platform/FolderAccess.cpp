// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FolderAccess.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryFile>

namespace platform {

// Tests folder access by trying it: opening the directory for reading, then making a temporary
// file inside it.
bool mayListFolder(const QString& path) {
  if (path.isEmpty()) return false;
  const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return false;
  ::close(descriptor);
  return true;
}

bool mayWriteIntoFolder(const QString& path) {
  // Also turns away an empty path, for which the probe's name would start at the root folder.
  if (!mayListFolder(path)) return false;
  QTemporaryFile probe(path + QStringLiteral("/.kolvex-XXXXXX"));
  return probe.open();
}

}  // namespace platform
