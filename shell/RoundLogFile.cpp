// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/RoundLogFile.h"

#include <QFile>
#include <QFileInfo>

#include "core/RoundSummary.h"
#include "platform/RegularFile.h"

namespace shell {

std::vector<core::RoundRecord> roundsInLogFile(const QString& path) {
  QFile file;
  if (path.isEmpty() || !platform::openRegularFile(file, path, QIODevice::ReadOnly)) return {};
  return core::roundsInLog(QString::fromUtf8(file.readAll()));
}

bool emptyRoundLog(const QString& path) {
  const QFileInfo log(path);
  // A link whose target is gone does not "exist", yet something still lies at the path: it goes on
  // to the removal, which takes away the link itself.
  if (!log.exists() && !log.isSymLink()) return true;
  return QFile::remove(path);
}

}  // namespace shell
