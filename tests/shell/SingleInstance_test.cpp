// SPDX-License-Identifier: GPL-3.0-or-later
// One game per program folder and display: the key that names a folder on a
// display, the claim inside one process, and the built program started twice
// from one folder.

#include "platform/SingleInstance.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <cstring>
#include <optional>

using platform::SingleInstance;

namespace {

// The display the in-process claims run on; any name does.
const QString kSeat = QStringLiteral(":0");

QString singleInstanceKey(const QString& appDir, const QString& display = kSeat) {
  return platform::singleInstanceKey(appDir, display);
}

QString lockFileOf(const QString& key) { return QDir(platform::singleInstanceFolder()).filePath(key + ".lock"); }
QString socketFileOf(const QString& key) { return QDir(platform::singleInstanceFolder()).filePath(key); }

// Leaves nothing behind, also after a killed program.
struct KeyCleanup {
  QString key;
  ~KeyCleanup() {
    QFile::remove(socketFileOf(key));
    QFile::remove(lockFileOf(key));
  }
};

// Sets (or, given nothing, unsets) XDG_RUNTIME_DIR for as long as it lives.
class RuntimeFolder {
 public:
  explicit RuntimeFolder(const std::optional<QString>& path)
      : had_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")), old_(qgetenv("XDG_RUNTIME_DIR")) {
    if (path)
      qputenv("XDG_RUNTIME_DIR", QFile::encodeName(*path));
    else
      qunsetenv("XDG_RUNTIME_DIR");
  }
  ~RuntimeFolder() {
    if (had_)
      qputenv("XDG_RUNTIME_DIR", old_);
    else
      qunsetenv("XDG_RUNTIME_DIR");
  }

 private:
  bool had_;
  QByteArray old_;
};

// Binds a Unix socket at `path` and closes it without removing the file.
void leaveDeadSocket(const QString& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray bytes = QFile::encodeName(path);
  ASSERT_LT(std::size_t(bytes.size()), sizeof(address.sun_path));
  std::memcpy(address.sun_path, bytes.constData(), std::size_t(bytes.size()));
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ::close(fd);
}

TEST(SingleInstanceKey, IsTheSameForEverySpellingOfOneFolder) {
  QTemporaryDir root;
  ASSERT_TRUE(QDir(root.path()).mkpath("Kolvex/Reihen"));
  const QString folder = root.path() + "/Kolvex";
  ASSERT_TRUE(QFile::link(folder, root.path() + "/Verknuepfung"));

  const QString key = singleInstanceKey(folder);
  for (const QString& spelling :
       {folder + "/", folder + "/Reihen/..", root.path() + "/./Kolvex", root.path() + "/Verknuepfung/"})
    EXPECT_EQ(singleInstanceKey(spelling), key) << spelling.toStdString();
}

TEST(SingleInstanceKey, DiffersBetweenFoldersAndStaysShortEnoughForASocketPath) {
  QTemporaryDir root;
  const QString deep = root.path() + "/" + QString(150, 'x') + "/" + QString(150, 'y');
  ASSERT_TRUE(QDir().mkpath(deep));
  const QString keys[] = {singleInstanceKey(root.path() + "/Kolvex"), singleInstanceKey(root.path() + "/kolvex"),
                          singleInstanceKey(root.path() + "/Kolvex 2"), singleInstanceKey(deep)};
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    EXPECT_FALSE(keys[i].contains('/'));
    // Unix socket paths hold 107 bytes; the temporary folder comes in front.
    EXPECT_LT(socketFileOf(keys[i]).toUtf8().size(), 100);
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(keys[i], keys[j]);
  }
}

TEST(SeatDisplay, IsOneNameForEverySpellingOfADisplayAndTheScreenNumberMakesNoSeat) {
  struct Case {
    const char* x11;
    const char* wayland;
    const char* seat;
  } const cases[] = {
      {":0", nullptr, ":0"},
      {":0.0", nullptr, ":0"},
      {":0.1", nullptr, ":0"},
      {"unix:0.0", nullptr, ":0"},
      {" :0 ", nullptr, ":0"},
      {":1", nullptr, ":1"},
      {":10.0", nullptr, ":10"},
      {"localhost:10.0", nullptr, "localhost:10"},
      {"LocalHost:10", nullptr, "localhost:10"},
      {"thin-client-7:0.0", nullptr, "thin-client-7:0"},
      {"[::1]:3.0", nullptr, "[::1]:3"},
      {":0", "wayland-0", ":0"},  // XWayland's display names the seat as well
      {"", "wayland-0", "wayland/wayland-0"},
      {nullptr, "wayland-1", "wayland/wayland-1"},
      {nullptr, "/run/user/1000/wayland-0", "wayland//run/user/1000/wayland-0"},
      {"", "", ""},
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::seatDisplay(QByteArray(c.x11), QByteArray(c.wayland)), QString::fromLatin1(c.seat))
        << (c.x11 ? c.x11 : "(unset)") << " / " << (c.wayland ? c.wayland : "(unset)");
}

TEST(SingleInstanceKey, DiffersBetweenDisplaysAndNotBetweenSpellingsOfOne) {
  QTemporaryDir folder;
  const auto keyOn = [&folder](const char* x11, const char* wayland) {
    return singleInstanceKey(folder.path(), platform::seatDisplay(QByteArray(x11), QByteArray(wayland)));
  };
  EXPECT_EQ(keyOn(":0", nullptr), keyOn(":0.0", nullptr));
  EXPECT_EQ(keyOn(":0", nullptr), keyOn("unix:0.1", "wayland-0"));
  const QString seats[] = {keyOn(":0", nullptr), keyOn(":1", nullptr), keyOn("localhost:0", nullptr),
                           keyOn(nullptr, "wayland-0"), keyOn(nullptr, nullptr)};
  for (std::size_t i = 0; i < std::size(seats); ++i)
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(seats[i], seats[j]) << i << " and " << j;
}

// A later start, as another process would make it: on a thread of its own,
// while this thread serves the running game's socket.
bool claimOfALaterStart(const QString& key) {
  bool runs = true;
  std::unique_ptr<QThread> later(QThread::create([&] {
    SingleInstance start(key);
    runs = start.claim();
  }));
  later->start();
  while (!later->wait(QDeadlineTimer(10))) QCoreApplication::processEvents();
  return runs;
}

class SingleInstanceClaim : public testing::Test {
 protected:
  QTemporaryDir folder;
  QString key = singleInstanceKey(folder.path());
  KeyCleanup cleanup{key};
};

TEST_F(SingleInstanceClaim, TheFirstRunsTheSecondIsTurnedAwayAndTheFirstIsAskedToComeForward) {
  SingleInstance first(key);
  ASSERT_TRUE(first.claim());
  QSignalSpy asked(&first, &SingleInstance::activationRequested);

  EXPECT_FALSE(claimOfALaterStart(key));

  EXPECT_EQ(asked.count(), 1);
}

TEST_F(SingleInstanceClaim, AGameThatHasRunForHoursStillKeepsTheSecondStartOut) {
  SingleInstance first(key);
  ASSERT_TRUE(first.claim());
  QFile lock(lockFileOf(key));
  ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
  ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3 * 3600), QFileDevice::FileModificationTime));
  lock.close();

  EXPECT_FALSE(claimOfALaterStart(key));
}

TEST_F(SingleInstanceClaim, AGameThatEndsLeavesNothingBehindAndFreesItsFolder) {
  {
    SingleInstance first(key);
    ASSERT_TRUE(first.claim());
    EXPECT_TRUE(QFileInfo::exists(lockFileOf(key)));
    EXPECT_TRUE(QFileInfo::exists(socketFileOf(key)));
  }
  EXPECT_FALSE(QFileInfo::exists(lockFileOf(key)));
  EXPECT_FALSE(QFileInfo::exists(socketFileOf(key)));

  SingleInstance next(key);
  EXPECT_TRUE(next.claim());
}

TEST_F(SingleInstanceClaim, GamesOfDifferentFoldersDoNotMeet) {
  QTemporaryDir otherFolder;
  const QString otherKey = singleInstanceKey(otherFolder.path());
  KeyCleanup otherCleanup{otherKey};

  SingleInstance first(key);
  ASSERT_TRUE(first.claim());
  QSignalSpy asked(&first, &SingleInstance::activationRequested);
  SingleInstance other(otherKey);
  EXPECT_TRUE(other.claim());
  EXPECT_FALSE(asked.wait(300));
}

TEST_F(SingleInstanceClaim, GamesOfOneFolderOnTwoDisplaysDoNotMeet) {
  const QString secondSeat = singleInstanceKey(folder.path(), QStringLiteral(":1"));
  KeyCleanup secondCleanup{secondSeat};

  SingleInstance first(key);
  ASSERT_TRUE(first.claim());
  QSignalSpy asked(&first, &SingleInstance::activationRequested);
  SingleInstance second(secondSeat);
  EXPECT_TRUE(second.claim());
  EXPECT_FALSE(asked.wait(300));
  // Each seat still keeps its own second start out.
  EXPECT_FALSE(claimOfALaterStart(secondSeat));
}

TEST_F(SingleInstanceClaim, ALeftoverSocketWithNobodyBehindItIsTakenOver) {
  // What a crashed game leaves: a bound socket file with nobody listening.
  leaveDeadSocket(socketFileOf(key));
  ASSERT_TRUE(QFileInfo::exists(socketFileOf(key)));

  SingleInstance game(key);
  ASSERT_TRUE(game.claim());
  QSignalSpy asked(&game, &SingleInstance::activationRequested);
  QLocalSocket later;
  later.connectToServer(socketFileOf(key));
  EXPECT_TRUE(later.waitForConnected(2000));
  EXPECT_TRUE(asked.wait(5000));
}

TEST_F(SingleInstanceClaim, WhenNoLockCanBeTakenEveryStartStillRuns) {
  // Something that is no file holds the lock's name: a game without the
  // guard beats no game.
  ASSERT_TRUE(QDir().mkpath(lockFileOf(key)));
  SingleInstance first(key);
  SingleInstance second(key);
  EXPECT_TRUE(first.claim());
  EXPECT_TRUE(second.claim());
  EXPECT_TRUE(QDir().rmdir(lockFileOf(key)));
}

// A game that has stopped serving its socket (it is ending, "Ende" was just
// clicked) still has later starts queued on it; a start then must not give
// way to it, or no game would come up at all.
TEST_F(SingleInstanceClaim, AStartWhileTheGameIsEndingBecomesTheGame) {
  auto ending = std::make_unique<SingleInstance>(key);
  ASSERT_TRUE(ending->claim());
  // This thread serves no events from now on, as a game past its event loop.
  bool secondRuns = false;
  std::unique_ptr<QThread> second(QThread::create([&] {
    SingleInstance next(key);
    secondRuns = next.claim();
  }));
  second->start();
  QThread::msleep(400);
  ending.reset();
  ASSERT_TRUE(second->wait(10000));
  EXPECT_TRUE(secondRuns);
}

// In a shared temporary folder another user can make a file of the lock's
// name and hold a lock on it; that must not keep the game from starting.
TEST_F(SingleInstanceClaim, ALockFileOfAnotherUserKeepsNobodyOut) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
  QTemporaryDir runtime;  // a folder of our own, so the system's own link protections play no part
  const RuntimeFolder useIt(runtime.path());
  ASSERT_EQ(platform::singleInstanceFolder(), runtime.path());
  const QByteArray path = QFile::encodeName(lockFileOf(key));
  const int foreign = ::open(path.constData(), O_RDWR | O_CREAT, 0666);
  ASSERT_GE(foreign, 0);
  ASSERT_EQ(::fchown(foreign, 65534, 65534), 0);
  ASSERT_EQ(::flock(foreign, LOCK_EX | LOCK_NB), 0);

  SingleInstance game(key);
  EXPECT_TRUE(game.claim());
  ::close(foreign);
}

TEST(SingleInstanceFolder, IsTheRuntimeFolderOnlyWhereItIsTheUsersAlone) {
  const QString temporary = QDir::tempPath();
  {
    const RuntimeFolder unset(std::nullopt);
    EXPECT_EQ(platform::singleInstanceFolder(), temporary);
  }
  QTemporaryDir runtime;  // made for this user alone (0700)
  {
    const RuntimeFolder own(runtime.path());
    EXPECT_EQ(platform::singleInstanceFolder(), runtime.path());
    const QString key = singleInstanceKey(runtime.path());
    KeyCleanup cleanup{key};
    SingleInstance game(key);
    ASSERT_TRUE(game.claim());
    EXPECT_TRUE(QFileInfo::exists(runtime.path() + "/" + key + ".lock"));
    EXPECT_TRUE(QFileInfo::exists(runtime.path() + "/" + key));
  }
  ASSERT_EQ(::chmod(QFile::encodeName(runtime.path()).constData(), 0755), 0);
  {
    const RuntimeFolder openToOthers(runtime.path());
    EXPECT_EQ(platform::singleInstanceFolder(), temporary);
  }
  {
    const RuntimeFolder relative(QStringLiteral("run/user"));
    EXPECT_EQ(platform::singleInstanceFolder(), temporary);
  }
  {
    const RuntimeFolder missing(runtime.path() + "/fehlt");
    EXPECT_EQ(platform::singleInstanceFolder(), temporary);
  }
}

// ---- the built program ----

class TwoStarts : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QFileInfo(QStringLiteral(KOLVEX_GAME_DIR "/kolvex")).isExecutable());
    copyFolder(QStringLiteral(KOLVEX_GAME_DIR), gameDir(folder));
  }
  void TearDown() override {
    for (QProcess* game : started) {
      game->kill();
      game->waitForFinished(5000);
    }
  }

  static QString gameDir(const QTemporaryDir& root) { return root.path() + "/Kolvex"; }

  static void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    const QDir source(from);
    for (const QFileInfo& entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
      const QString target = to + "/" + entry.fileName();
      if (entry.isDir())
        copyFolder(entry.filePath(), target);
      else
        ASSERT_TRUE(QFile::copy(entry.filePath(), target)) << target.toStdString();
    }
  }

  // The game of `dir`, told that it shows on `display` (it draws off screen).
  QProcess& start(const QString& dir, const QString& display = kSeat) {
    auto game = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("DISPLAY", display);
    env.remove("WAYLAND_DISPLAY");
    game->setProcessEnvironment(env);
    game->setProcessChannelMode(QProcess::ForwardedChannels);
    game->start(dir + "/kolvex", {});
    EXPECT_TRUE(game->waitForStarted(10000));
    started.push_back(game.get());
    owned.push_back(std::move(game));
    return *started.back();
  }

  // True once the game of `dir` on `display` answers on its socket (it then
  // has its lock).
  static bool listening(const QString& dir, QProcess& game, const QString& display = kSeat) {
    for (int i = 0; i < 200 && game.state() == QProcess::Running; ++i) {
      QLocalSocket probe;
      probe.connectToServer(socketFileOf(singleInstanceKey(dir, platform::seatDisplay(display.toLocal8Bit(), {}))));
      if (probe.waitForConnected(100)) return true;
      QThread::msleep(50);
    }
    return false;
  }

  QTemporaryDir folder;
  KeyCleanup cleanup{singleInstanceKey(gameDir(folder))};
  std::vector<std::unique_ptr<QProcess>> owned;
  std::vector<QProcess*> started;
};

TEST_F(TwoStarts, TheSecondStartOfAFolderEndsAtOnceWithSuccessWhileTheFirstGameGoesOn) {
  QProcess& first = start(gameDir(folder));
  ASSERT_TRUE(listening(gameDir(folder), first));

  QProcess& second = start(gameDir(folder));
  ASSERT_TRUE(second.waitForFinished(15000)) << "the second start became a second game";
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);
  EXPECT_FALSE(QFileInfo::exists(gameDir(folder) + "/Kolvex.ini"));
}

TEST_F(TwoStarts, TwoFoldersRunTwoGames) {
  QTemporaryDir otherFolder;
  copyFolder(QStringLiteral(KOLVEX_GAME_DIR), gameDir(otherFolder));
  KeyCleanup otherCleanup{singleInstanceKey(gameDir(otherFolder))};

  QProcess& first = start(gameDir(folder));
  ASSERT_TRUE(listening(gameDir(folder), first));
  QProcess& other = start(gameDir(otherFolder));
  EXPECT_TRUE(listening(gameDir(otherFolder), other));
  EXPECT_EQ(first.state(), QProcess::Running);
}

// One class account on two seats of a terminal server: the same folder, two
// displays. The second seat gets a game; a second start on either seat (in
// any spelling of its display) only brings that seat's game forward.
TEST_F(TwoStarts, TheSameFolderOnTwoDisplaysRunsOneGameOnEach) {
  const QString seatA = QStringLiteral(":71"), seatB = QStringLiteral(":72.0");
  KeyCleanup cleanupA{singleInstanceKey(gameDir(folder), QStringLiteral(":71"))};
  KeyCleanup cleanupB{singleInstanceKey(gameDir(folder), QStringLiteral(":72"))};

  QProcess& onA = start(gameDir(folder), seatA);
  ASSERT_TRUE(listening(gameDir(folder), onA, seatA));
  QProcess& onB = start(gameDir(folder), seatB);
  ASSERT_TRUE(listening(gameDir(folder), onB, seatB));

  QProcess& againOnA = start(gameDir(folder), QStringLiteral("unix:71.0"));
  ASSERT_TRUE(againOnA.waitForFinished(15000)) << "the second start on the first seat became a game";
  EXPECT_EQ(againOnA.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(againOnA.exitCode(), 0);

  // The second seat's game is a game of its own, not a start that asked the
  // first one forward and ended: with the first seat's game gone, it still
  // answers on its seat.
  onA.kill();
  ASSERT_TRUE(onA.waitForFinished(5000));
  EXPECT_TRUE(listening(gameDir(folder), onB, seatB)) << "the second seat got no game";
}

TEST_F(TwoStarts, AGameThatWasKilledDoesNotKeepTheNextStartOut) {
  QProcess& crashed = start(gameDir(folder));
  ASSERT_TRUE(listening(gameDir(folder), crashed));
  crashed.kill();
  ASSERT_TRUE(crashed.waitForFinished(5000));
  const QString key = singleInstanceKey(gameDir(folder));
  ASSERT_TRUE(QFileInfo::exists(lockFileOf(key)));
  ASSERT_TRUE(QFileInfo::exists(socketFileOf(key)));

  QProcess& next = start(gameDir(folder));
  EXPECT_TRUE(listening(gameDir(folder), next));
  EXPECT_EQ(next.state(), QProcess::Running);
}

}  // namespace
