// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SingleInstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

namespace platform {

namespace {

// The running game takes the lock a moment before it listens, and a second
// start may come in that moment (a double click on a single-click launcher).
constexpr int kKnockPatienceMs = 3000;
constexpr int kKnockRetryMs = 50;
// How long a knock waits for the running game's answer; a game that does not
// answer in time may be ending, and the lock is tried again.
constexpr int kAnswerPatienceMs = 1000;
constexpr int kWaitingStarts = 8;
// The longest key: "kolvex-", a user id of up to 10 digits, '-', 16 digits, ".lock".
constexpr int kLongestName = 7 + 10 + 1 + 16 + 5;

QString canonicalFolder(const QString& appDir) {
  const QFileInfo folder(appDir);
  const QString canonical = folder.canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(folder.absoluteFilePath()) : canonical;
}

QString socketPath(const QString& key) { return QDir(singleInstanceFolder()).filePath(key); }
QByteArray lockPath(const QString& key) { return QFile::encodeName(socketPath(key) + QStringLiteral(".lock")); }

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The address of the socket file `path`; none when the path does not fit.
std::optional<sockaddr_un> socketAddress(const QString& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray bytes = QFile::encodeName(path);
  if (bytes.isEmpty() || std::size_t(bytes.size()) >= sizeof(address.sun_path)) return std::nullopt;
  std::memcpy(address.sun_path, bytes.constData(), std::size_t(bytes.size()));
  return address;
}

int streamSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

bool bindAndListen(int socket, const sockaddr_un& address) {
  return ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
         ::listen(socket, kWaitingStarts) == 0;
}

}  // namespace

QString seatDisplay(const QByteArray& x11Display, const QByteArray& waylandDisplay) {
  const QString x11 = QString::fromLocal8Bit(x11Display).trimmed();
  if (x11.isEmpty()) {
    const QString wayland = QString::fromLocal8Bit(waylandDisplay).trimmed();
    // Apart from every X11 name, which has a ':' and no '/' before it.
    return wayland.isEmpty() ? QString() : QStringLiteral("wayland/") + wayland;
  }
  // [host]:number[.screen]; the host ends at the last ':' (IPv6 addresses
  // have some of their own).
  const qsizetype colon = x11.lastIndexOf(QLatin1Char(':'));
  if (colon < 0) return x11;
  QString host = x11.left(colon).toLower();
  // "unix" is the local socket, as no host at all is; "localhost" is not
  // folded in, since it may be a forwarded display of another machine.
  if (host == QLatin1String("unix")) host.clear();
  const QString number = x11.mid(colon + 1).section(QLatin1Char('.'), 0, 0);
  return host + QLatin1Char(':') + number;
}

QString seatDisplayOfThisProcess() { return seatDisplay(qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY")); }

QString singleInstanceKey(const QString& appDir, const QString& display) {
  // Short enough for a socket path; the user id keeps two people on one
  // machine apart, since neither could bring the other's window forward.
  // No path holds a NUL, so folder and display cannot run into each other.
  const QByteArray named = canonicalFolder(appDir).toUtf8() + '\0' + display.toUtf8();
  const QByteArray digest = QCryptographicHash::hash(named, QCryptographicHash::Sha256).toHex().left(16);
  return QStringLiteral("kolvex-%1-%2").arg(getuid()).arg(QString::fromLatin1(digest));
}

QString singleInstanceFolder() {
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  struct stat folder {};
  const bool usable = runtime.startsWith('/') && ::stat(runtime.constData(), &folder) == 0 && S_ISDIR(folder.st_mode) &&
                      folder.st_uid == ::geteuid() && (folder.st_mode & 077) == 0 &&
                      std::size_t(runtime.size()) + 1 + kLongestName < sizeof(sockaddr_un::sun_path);
  return usable ? QFile::decodeName(runtime) : QDir::tempPath();
}

SingleInstance::SingleInstance(QString key) : key_(std::move(key)) {}

// The socket goes first, while the lock still keeps later starts away from it.
SingleInstance::~SingleInstance() {
  stopListening();
  releaseLock();
}

bool SingleInstance::claim() {
  const QDeadlineTimer patience(kKnockPatienceMs);
  for (;;) {
    switch (takeLock()) {
      case Lock::Taken: listen(); return true;
      case Lock::HeldByAnotherGame:
        // Answered: the game came forward. Unanswered, the game may be
        // ending (it holds its lock to the last); then the lock comes free.
        // Out of patience, this start gives way: never two games.
        if (knock() || patience.hasExpired()) return false;
        QThread::msleep(kKnockRetryMs);
        break;
      case Lock::Unavailable:
        // No lock file of our own can be had: a game without the guard is
        // better than no game.
        return true;
    }
  }
}

SingleInstance::Lock SingleInstance::takeLock() {
  const QByteArray path = lockPath(key_);
  // A game that ends removes its lock file; a start that opened the file just
  // before that would hold a lock on a file nobody else sees, so it tries
  // again on the file now there. A few tries are enough unless games end and
  // start in a tight loop.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int file = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0) return Lock::Unavailable;
    // In a shared temporary folder anybody can make a file of this name and
    // lock it; a lock on a file that is not the user's own turns nobody away.
    struct stat opened {};
    if (::fstat(file, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid()) {
      ::close(file);
      return Lock::Unavailable;
    }
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
      const bool held = errno == EWOULDBLOCK;
      ::close(file);
      return held ? Lock::HeldByAnotherGame : Lock::Unavailable;
    }
    struct stat locked {
    }, named{};
    if (::fstat(file, &locked) == 0 && ::stat(path.constData(), &named) == 0 && sameFile(locked, named)) {
      lockFile_ = file;
      return Lock::Taken;
    }
    ::close(file);
  }
  return Lock::Unavailable;
}

// The file goes while still locked, so that no later start takes a lock on it.
void SingleInstance::releaseLock() {
  if (lockFile_ < 0) return;
  ::unlink(lockPath(key_).constData());
  ::close(std::exchange(lockFile_, -1));
}

void SingleInstance::listen() {
  // Should listening fail, later starts still stop at the lock; they only
  // cannot bring this game forward.
  const std::optional<sockaddr_un> address = socketAddress(socketPath(key_));
  if (!address) return;
  const int socket = streamSocket();
  if (socket < 0) return;
  if (!bindAndListen(socket, *address)) {
    // We hold the lock, so nobody answers on this name: the socket file is
    // what a crashed game left behind. Removing it is safe for that reason;
    // it is never renamed over, which would hide a leftover instead of
    // reporting it. Another user reaching the socket could only raise our window.
    ::unlink(address->sun_path);
    if (!bindAndListen(socket, *address)) {
      ::close(socket);
      return;
    }
  }
  listener_ = socket;
  requests_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
  connect(requests_.get(), &QSocketNotifier::activated, this, &SingleInstance::acceptRequests);
}

void SingleInstance::stopListening() {
  if (listener_ < 0) return;
  requests_.reset();
  ::close(std::exchange(listener_, -1));
  QFile::remove(socketPath(key_));
}

// The connection itself is the request; nothing needs to be said. A Unix
// socket connects at once or not at all (no file yet, nobody listening, or a
// full queue of waiting starts), and a game that has stopped serving its
// socket still has connections queued: only its answer counts.
bool SingleInstance::knock() const {
  const std::optional<sockaddr_un> address = socketAddress(socketPath(key_));
  if (!address) return false;
  const int socket = streamSocket();
  if (socket < 0) return false;
  bool answered = false;
  if (::connect(socket, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0) {
    pollfd answer{socket, POLLIN, 0};
    char byte = 0;
    answered = ::poll(&answer, 1, kAnswerPatienceMs) == 1 && ::recv(socket, &byte, 1, 0) == 1;
  }
  ::close(socket);
  return answered;
}

void SingleInstance::acceptRequests() {
  for (;;) {
    const int request = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (request < 0) {
      if (errno == EINTR) continue;
      return;  // none waiting any more
    }
    // The start that knocked may have given up already: no SIGPIPE for that.
    ::send(request, "!", 1, MSG_NOSIGNAL);
    ::close(request);
    emit activationRequested();
  }
}

}  // namespace platform
