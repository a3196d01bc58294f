#include "shell/SettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
  QFile file(path);
  // Only for reading: a write-protected settings file is still a good one.
  if (!file.open(QIODevice::ReadOnly)) return SettingsFileState::Short;
  const qint64 got = file.read(reinterpret_cast<char*>(record.data()), qint64(record.size()));
  return got == qint64(record.size()) ? SettingsFileState::Whole : SettingsFileState::Short;
}

bool writeSettingsFile(const QString& path, const core::SettingsBytes& record) {
  if (markedReadOnly(path)) return false;
  QSaveFile file(path);
  // Unbuffered, so that a short write (a full disk) shows here: QSaveFile's
  // commit does not notice a failure while flushing its buffer and would put
  // a short or empty file in place of the old one. Uncommitted, the temporary
  // file goes with the object.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  const qint64 size = qint64(record.size());
  return file.write(reinterpret_cast<const char*>(record.data()), size) == size && file.commit();
}

}  // namespace shell
