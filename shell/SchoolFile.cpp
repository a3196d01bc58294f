// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SchoolFile.h"

#include <QFile>

#include "platform/RegularFile.h"

namespace shell {

core::SchoolSettings readSchoolFile(const QString& path) {
  // A pipe or a device under that name would hold the start for ever.
  QFile file;
  if (!platform::openRegularFile(file, path, QIODevice::ReadOnly)) return {};
  QByteArray text = file.read(kSchoolFileLimit + 1);
  // Cut off at the limit: the last line may be half a path.
  if (text.size() > kSchoolFileLimit) text.truncate(text.lastIndexOf('\n', kSchoolFileLimit - 1) + 1);
  return core::schoolSettingsFrom(text);
}

}  // namespace shell
