// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AppendedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <cerrno>

namespace platform {

bool appendToFile(const QString& path, QByteArrayView opening, QByteArrayView entry) {
  // Not waiting: a pipe in the log's place is opened at once and refused below.
  const int descriptor = ::open(QFile::encodeName(path).constData(),
                                O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
  if (descriptor < 0) return false;
  struct stat opened {};
  bool arrived = false;
  if (::fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode)) {
    QByteArray bytes;
    char last = '\n';
    if (opened.st_size == 0)
      bytes.append(opening);
    else if (::pread(descriptor, &last, 1, opened.st_size - 1) == 1 && last != '\n')
      bytes.append('\n');
    bytes.append(entry);
    ssize_t written = 0;
    do written = ::write(descriptor, bytes.constData(), std::size_t(bytes.size()));
    while (written < 0 && errno == EINTR);
    arrived = written == bytes.size();
    // A part of the entry (the disk filled up in its middle) would run into
    // the next one; the file goes back to where it ended.
    if (!arrived && written > 0) (void)::ftruncate(descriptor, opened.st_size);
  }
  ::close(descriptor);
  return arrived;
}

}  // namespace platform
