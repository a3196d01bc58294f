#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <unistd.h>

namespace platform {

namespace {

// The running game takes the lock a moment before it listens, and a second
// start may come in that moment (a double click on a single-click launcher).
constexpr int kKnockPatienceMs = 3000;
constexpr int kKnockRetryMs = 50;

QString canonicalFolder(const QString& appDir) {
  const QFileInfo folder(appDir);
  const QString canonical = folder.canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(folder.absoluteFilePath()) : canonical;
}

}  // namespace

QString singleInstanceKey(const QString& appDir) {
  // Short enough for a socket path; the user id keeps two people on one
  // machine apart, since neither could bring the other's window forward.
  const QByteArray digest =
      QCryptographicHash::hash(canonicalFolder(appDir).toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
  return QStringLiteral("kolvex-%1-%2").arg(getuid()).arg(QString::fromLatin1(digest));
}

SingleInstance::SingleInstance(QString key) : key_(std::move(key)) {}

// The socket goes first, while the lock still keeps later starts away from it.
SingleInstance::~SingleInstance() {
  server_.reset();
  lock_.reset();
}

bool SingleInstance::claim() {
  lock_ = std::make_unique<QLockFile>(QDir(QDir::tempPath()).filePath(key_ + QStringLiteral(".lock")));
  // A game may run for days: only a dead process id makes its lock stale.
  lock_->setStaleLockTime(0);
  if (lock_->tryLock(0)) {
    listen();
    return true;
  }
  if (lock_->error() == QLockFile::LockFailedError) {
    knock();
    return false;
  }
  // No lock file can be written at all: a game without the guard is better
  // than no game.
  return true;
}

void SingleInstance::listen() {
  // Default socket options on purpose: the access options make Qt rename the
  // new socket over any old one, which would hide a leftover instead of
  // reporting it. Another user reaching the socket could only raise our window.
  server_ = std::make_unique<QLocalServer>();
  connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::acceptRequests);
  if (server_->listen(key_)) return;
  // We hold the lock, so nobody answers on this name: the socket file is what
  // a crashed game left behind.
  QLocalServer::removeServer(key_);
  // Should this fail too, later starts still stop at the lock; they only
  // cannot bring this game forward.
  server_->listen(key_);
}

void SingleInstance::knock() const {
  const QDeadlineTimer patience(kKnockPatienceMs);
  while (!patience.hasExpired()) {
    QLocalSocket socket;
    socket.connectToServer(key_);
    // The connection itself is the request; nothing needs to be said.
    if (socket.waitForConnected(int(qMax<qint64>(1, patience.remainingTime())))) {
      socket.disconnectFromServer();
      return;
    }
    QThread::msleep(kKnockRetryMs);
  }
}

void SingleInstance::acceptRequests() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    socket->disconnectFromServer();
    socket->deleteLater();
    emit activationRequested();
  }
}

}  // namespace platform
