// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RecordFile.h"

#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "platform/FileReplacement.h"
#include "platform/RegularFile.h"

namespace platform {

namespace {

bool writeWhole(QFileDevice& file, std::span<const std::uint8_t> record) {
  const qint64 size = qint64(record.size());
  return file.write(reinterpret_cast<const char*>(record.data()), size) == size;
}

// Not emptied first: the old content stays whole unless the write itself
// fails, and a file at least as long as the record needs no new room on the
// disk. Whatever was beyond the record is cut off afterwards.
bool overwriteInPlace(const QString& path, std::span<const std::uint8_t> record) {
  QFile file;
  if (!openRegularFile(file, path, QIODevice::WriteOnly)) return false;
  if (!writeWhole(file, record) || ::ftruncate(file.handle(), off_t(record.size())) != 0 || ::fsync(file.handle()) != 0)
    return false;
  file.close();
  return file.error() == QFileDevice::NoError;
}

}  // namespace

qint64 readRecordFile(const QString& path, std::span<std::uint8_t> record) {
  QFile file;
  if (!openRegularFile(file, path, QIODevice::ReadOnly)) return -1;
  auto* target = reinterpret_cast<char*>(record.data());
  const qint64 wanted = qint64(record.size());
  qint64 got = 0;
  while (got < wanted) {
    const qint64 n = file.read(target + got, wanted - got);
    if (n <= 0) break;
    got += n;
  }
  return got;
}

bool writeRecordFile(const QString& path, std::span<const std::uint8_t> record) {
  // A new file renamed over a pipe or a device would take its place for good.
  const QFileInfo existing(path);
  if (existing.exists() && !existing.isFile()) return false;
  switch (replaceFile(path, record)) {
    case Replacement::Done: return true;
    case Replacement::WriteFailed: return false;
    // A folder that takes no new file, or a shared file that the new one
    // could not stand in for (another user's, the class's): written in place,
    // the file stays whose it was.
    case Replacement::NotReplaceable: return existing.exists() && overwriteInPlace(path, record);
  }
  return false;
}

}  // namespace platform
