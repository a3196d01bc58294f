// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool namesRegularFile(const char* name) {
  struct stat seen {};
  return ::stat(name, &seen) == 0 && S_ISREG(seen.st_mode);
}

}  // namespace

int openRegularFileDescriptor(const char* name, int access) {
  // Looked at first, so that no device is opened at all in the usual case:
  // opening one may already do something (a tape rewinds, a modem hangs up).
  if (!namesRegularFile(name)) return -1;
  // Not waiting: should the file have become a pipe meanwhile, the open
  // returns at once and the look at the descriptor refuses it.
  const int descriptor = ::open(name, access | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) return -1;
  struct stat opened {};
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode) || flags < 0 ||
      ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(descriptor);
    return -1;
  }
  return descriptor;
}

bool openRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode) {
  const int access = (mode & QIODevice::ReadWrite) == QIODevice::ReadWrite ? O_RDWR
                     : mode.testFlag(QIODevice::WriteOnly)                 ? O_WRONLY
                                                                           : O_RDONLY;
  const int descriptor = openRegularFileDescriptor(QFile::encodeName(path).constData(), access);
  if (descriptor < 0) return false;
  if (!file.open(descriptor, mode | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
    ::close(descriptor);
    return false;
  }
  return true;
}

bool isRegularFile(const QString& path) { return namesRegularFile(QFile::encodeName(path).constData()); }

bool mayReadRegularFile(const QString& path) {
  const int descriptor = openRegularFileDescriptor(QFile::encodeName(path).constData(), O_RDONLY);
  if (descriptor < 0) return false;
  ::close(descriptor);
  return true;
}

}  // namespace platform
