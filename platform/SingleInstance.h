// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running game per program folder, user and display. The settings file
// and the pattern folder live beside the program, so two games started from
// the same folder would overwrite each other's settings; a second start on the
// same display therefore only asks the running game to come to the front and
// then ends. A start on another display (one class account on a second seat of
// a terminal server) is a game of its own: the game on the first seat could
// only come forward where nobody at the second one sees it. Of two such
// games, the one that ends last keeps its settings.
//
// A lock on a file in the user's private runtime folder (or the temporary
// folder) decides who runs: the operating system releases it with the
// process, so a crashed game leaves no lock behind, however long it ran. A
// Unix socket of the same name carries the "come to the front" request:
// connecting is the request, and the running game answers it with one byte,
// so that a game already on its way out is not mistaken for one. Both are made with
// the system's calls: Qt's network module would load some ten libraries
// (Kerberos among them) at every start, and Qt's lock file waits for the disk
// to confirm the process id it writes (on an old hard disk that can take tens
// of milliseconds), all before the window can show.

#include <QObject>
#include <QString>
#include <memory>

class QSocketNotifier;

namespace platform {

// The display a start shows on, one name for every spelling of it: X11's
// `x11Display` (DISPLAY) without its screen number (":0", ":0.0" and "unix:0"
// are one display; a second screen of one X server is no second seat), or
// else Wayland's `waylandDisplay` (WAYLAND_DISPLAY); empty without either.
QString seatDisplay(const QByteArray& x11Display, const QByteArray& waylandDisplay);
// The same for this process, from its environment.
QString seatDisplayOfThisProcess();

// The name shared by the lock file and the local socket of the game in
// `appDir` on `display` (as seatDisplay gives it): the same for every spelling
// of one folder (symbolic links, "..", a trailing '/'), different for other
// folders, other displays and other users.
QString singleInstanceKey(const QString& appDir, const QString& display);

// The folder of the lock file and the socket: the user's runtime folder
// ($XDG_RUNTIME_DIR) where it is the user's own and closed to everybody else,
// as desktops make it; otherwise the temporary folder, shared by all users.
QString singleInstanceFolder();

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  explicit SingleInstance(QString key);
  ~SingleInstance() override;

  // True: this process is the game of its folder and listens for later starts.
  // False: a game of this folder is already running; it has been asked to come
  // to the front, and this process should end without showing anything.
  bool claim();

 signals:
  // A later start of the same folder asks this game to come to the front.
  void activationRequested();

 private:
  enum class Lock { Taken, HeldByAnotherGame, Unavailable };
  Lock takeLock();
  void releaseLock();
  void listen();
  void stopListening();
  bool knock() const;
  void acceptRequests();

  QString key_;
  int lockFile_ = -1;  // the locked file, owned; -1 while not holding the lock
  int listener_ = -1;  // the listening socket, owned; -1 while not listening
  std::unique_ptr<QSocketNotifier> requests_;
};

}  // namespace platform
