// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SettingsStore.h"

#include <QFileInfo>

#include "platform/RecordFile.h"

namespace shell {

namespace {

// (Root could replace a read-only file anyway, so the mark is asked for, not
// the access.)
bool markedReadOnly(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() && !info.permission(QFileDevice::WriteOwner);
}

}  // namespace

SettingsFileState readSettingsFile(const QString& path, core::SettingsBytes& record) {
  if (!QFileInfo::exists(path)) return SettingsFileState::Missing;
  // Opened only for reading: a write-protected settings file is still a good
  // one. Anything but a regular file reads as a short one.
  const qint64 got = platform::readRecordFile(path, record);
  return got == qint64(record.size()) ? SettingsFileState::Whole : SettingsFileState::Short;
}

bool writeSettingsFile(const QString& path, const core::SettingsBytes& record) {
  if (markedReadOnly(path)) return false;
  return platform::writeRecordFile(path, record);
}

}  // namespace shell
