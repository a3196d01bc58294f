// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files in tests: reading and writing them whole, bitmap files made to measure, and a full disk.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <csignal>

namespace testing_support {

// The built game folder with its pictures, tunes and sample patterns.
inline QString builtGameDir() { return QStringLiteral(KOLVEX_GAME_DIR); }

// The file's bytes; empty when it cannot be read.
inline QByteArray contentOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Replaces the file's content with `bytes`; fails the test when it cannot.
inline void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// A bitmap file with a 40-byte information header, then `rows` as stored
// (none: a header that promises pixels the file does not hold).
inline QByteArray bitmapFile(qint32 width, qint32 height, quint16 bits, quint32 compression,
                             const QByteArray& rows = {}) {
  QByteArray file(54, '\0');
  const auto put32 = [&file](int at, quint32 value) { qToLittleEndian(value, file.data() + at); };
  const auto put16 = [&file](int at, quint16 value) { qToLittleEndian(value, file.data() + at); };
  file[0] = 'B';
  file[1] = 'M';
  put32(2, quint32(54 + rows.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, quint32(width));
  put32(22, quint32(height));
  put16(26, 1);
  put16(28, bits);
  put32(30, compression);
  put32(34, quint32(rows.size()));
  return file + rows;
}

// Files are limited to `bytes` for as long as this lives: a write beyond fails
// as on a full disk, also for root, whom no file permission stops.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead of killing us
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    active_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool active() const { return active_; }

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
  bool active_ = false;
};

}  // namespace testing_support
