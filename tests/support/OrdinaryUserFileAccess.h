// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File permissions that stop root too. Tests run as root as well, whom no
// permission stops: while an OrdinaryUserFileAccess lives, the calling thread
// reaches files as the user "nobody", or as a user and group of the test's
// choosing (through its file-system user and group id, which only this
// thread has and which take root's powers over files away), so that a
// folder without write permission refuses it a new file as it refuses a
// teacher, and two children of one class can take turns at the class's
// files. Numbers suffice: the kernel asks for no name in /etc/passwd. For
// anyone but root nothing changes: permissions stop them anyway.

#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <QFile>
#include <QString>

namespace testing_support {

class OrdinaryUserFileAccess {
 public:
  explicit OrdinaryUserFileAccess(uid_t user = kNobody, gid_t group = kNobody) {
    if (!asRoot()) return;
    setfsgid(group);
    setfsuid(user);
  }
  ~OrdinaryUserFileAccess() {
    if (!asRoot()) return;
    setfsuid(0);
    setfsgid(0);
  }
  OrdinaryUserFileAccess(const OrdinaryUserFileAccess&) = delete;
  OrdinaryUserFileAccess& operator=(const OrdinaryUserFileAccess&) = delete;

  // Makes `path` the user's own with `permissions` (as chmod takes them), so
  // that its owner's permissions are the ones that count while an
  // OrdinaryUserFileAccess lives. Call before making one.
  static void handOver(const QString& path, mode_t permissions) {
    const QByteArray name = QFile::encodeName(path);
    if (asRoot()) { ASSERT_EQ(::chown(name.constData(), kNobody, kNobody), 0) << name.constData(); }
    ASSERT_EQ(::chmod(name.constData(), permissions), 0) << name.constData();
  }

  // Only root can take another user's part.
  static bool asRoot() { return ::geteuid() == 0; }

 private:
  static constexpr uid_t kNobody = 65534;
};

}  // namespace testing_support
