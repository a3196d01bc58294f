// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files that are no regular files, made where the game expects one of its
// files, and a guard that keeps a reader stuck on a pipe from hanging the
// test for ever. Header only: the sound tests, which link no game, use it too.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

namespace testing_support {

enum class SpecialFile {
  Pipe,           // a named pipe: opening it for reading waits for a writer
  Socket,         // a Unix socket's file: it cannot be opened at all
  EndlessDevice,  // a symbolic link to /dev/zero: a read never ends
};

// A name for test case names and messages.
inline const char* nameOf(SpecialFile kind) {
  switch (kind) {
    case SpecialFile::Pipe: return "Pipe";
    case SpecialFile::Socket: return "Socket";
    case SpecialFile::EndlessDevice: return "EndlessDevice";
  }
  return "?";
}

inline void PrintTo(SpecialFile kind, std::ostream* out) { *out << nameOf(kind); }

inline bool isPipe(const QString& path) {
  struct stat seen {};
  return ::stat(QFile::encodeName(path).constData(), &seen) == 0 && S_ISFIFO(seen.st_mode);
}

inline bool isSocket(const QString& path) {
  struct stat seen {};
  return ::lstat(QFile::encodeName(path).constData(), &seen) == 0 && S_ISSOCK(seen.st_mode);
}

// Makes a file of `kind` at `path`; fails the test when it cannot.
inline void makeSpecialFile(SpecialFile kind, const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  switch (kind) {
    case SpecialFile::Pipe: ASSERT_EQ(::mkfifo(name.constData(), 0644), 0) << std::strerror(errno); return;
    case SpecialFile::Socket: {
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      ASSERT_LT(std::size_t(name.size()), sizeof address.sun_path) << "socket path too long: " << name.constData();
      std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
      const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      ASSERT_GE(socket, 0) << std::strerror(errno);
      // The file stays when the socket is closed: bound, and then nobody listens.
      const int bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
      const int error = errno;
      ::close(socket);
      ASSERT_EQ(bound, 0) << std::strerror(error);
      return;
    }
    case SpecialFile::EndlessDevice: ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); return;
  }
}

// For as long as it lives: should a pipe at `path` still keep a reader
// waiting after `patience`, it plays the writer that never came (opens the
// pipe and closes it again, which ends the reader's wait as at the end of an
// empty file), as often as needed, and remembers that it had to. A test then
// fails on steppedIn() instead of hanging. For anything but a pipe it only waits.
class PipeWaitBreaker {
 public:
  explicit PipeWaitBreaker(const QString& path, std::chrono::seconds patience = std::chrono::seconds(30))
      : path_(QFile::encodeName(path).toStdString()), watcher_([this, patience] { watch(patience); }) {}

  ~PipeWaitBreaker() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      finished_ = true;
    }
    changed_.notify_all();
    watcher_.join();
  }

  PipeWaitBreaker(const PipeWaitBreaker&) = delete;
  PipeWaitBreaker& operator=(const PipeWaitBreaker&) = delete;

  bool steppedIn() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return steppedIn_;
  }

 private:
  void watch(std::chrono::seconds patience) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (changed_.wait_for(lock, patience, [this] { return finished_; })) return;
    while (!finished_) {
      struct stat seen {};
      if (::stat(path_.c_str(), &seen) == 0 && S_ISFIFO(seen.st_mode)) {
        steppedIn_ = true;
        // Read and write at once: never waits for the other side.
        const int pipe = ::open(path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (pipe >= 0) ::close(pipe);
      }
      changed_.wait_for(lock, std::chrono::milliseconds(50), [this] { return finished_; });
    }
  }

  const std::string path_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool finished_ = false;
  bool steppedIn_ = false;
  std::thread watcher_;  // last: started once everything above is made
};

}  // namespace testing_support
