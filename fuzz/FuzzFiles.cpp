// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/FuzzFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fuzzing {

const QString& inputFolder() {
  // Immortal on purpose: libFuzzer ends the process with exit(), and the
  // folder is left to the temporary file system rather than to a static
  // destructor racing it.
  static QTemporaryDir& folder = *new QTemporaryDir;
  static const QString path = folder.path() + QLatin1Char('/');
  if (!folder.isValid()) fail("cannot make a folder for the input");
  return path;
}

void writeInput(const QString& path, const std::uint8_t* data, std::size_t size) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) fail("cannot write the input file");
  if (file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
    fail("cannot write the whole input file");
}

void fail(const char* what) {
  std::fprintf(stderr, "\n*** broken property: %s\n", what);
  std::abort();
}

}  // namespace fuzzing
