// SPDX-License-Identifier: GPL-3.0-or-later
// A record file that other users share stays theirs when it is saved: its
// owner, group, mode and ACL are what they were, whoever saved it, and a
// link to it stays a link. Played for real by users of one class, which only
// root can do.

#include "platform/RecordFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <ostream>

#include "tests/support/FileOwnership.h"
#include "tests/support/OrdinaryUserFileAccess.h"
#include "tests/support/TestFiles.h"

using testing_support::contentOf;
using testing_support::OrdinaryUserFileAccess;
using testing_support::Ownership;
using testing_support::ownershipOf;

namespace {

constexpr gid_t kClass = 61000;
constexpr uid_t kAnna = 61001;
constexpr uid_t kBen = 61002;
constexpr char kAccessAcl[] = "system.posix_acl_access";

// An access ACL as the kernel keeps it: the owner, group and others of
// `permissions`, and besides them the user `extraUser` with read and write.
QByteArray aclWithUser(mode_t permissions, uid_t extraUser) {
  QByteArray acl;
  const auto put = [&acl](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) acl.append(char((value >> (8 * i)) & 0xff));
  };
  const auto entry = [&put](std::uint16_t tag, std::uint16_t perm, std::uint32_t id) {
    put(tag, 2);
    put(perm, 2);
    put(id, 4);
  };
  constexpr std::uint32_t kNoId = 0xffffffff;
  put(2, 4);                                   // the version
  entry(0x01, (permissions >> 6) & 7, kNoId);  // the owner
  entry(0x02, 6, extraUser);                   // a further user
  entry(0x04, (permissions >> 3) & 7, kNoId);  // the group
  entry(0x10, 6, kNoId);                       // the mask
  entry(0x20, permissions & 7, kNoId);         // others
  return acl;
}

std::optional<QByteArray> aclOf(const QString& path) {
  std::array<char, 1024> buffer{};
  const ssize_t size = ::getxattr(QFile::encodeName(path).constData(), kAccessAcl, buffer.data(), buffer.size());
  if (size < 0) return std::nullopt;
  return QByteArray(buffer.data(), size);
}

void setOwnership(const QString& path, const Ownership& o) {
  const QByteArray name = QFile::encodeName(path);
  ASSERT_EQ(::chown(name.constData(), o.owner, o.group), 0) << name.constData();
  ASSERT_EQ(::chmod(name.constData(), o.permissions), 0) << name.constData();
}

struct SharedSave {
  const char* name;
  Ownership folder;
  Ownership file;
  bool withAcl;      // the file also lets Ben read and write it
  uid_t saver;       // of the class's group
  bool throughLink;  // saved by the name of a link in the saver's own folder
};
void PrintTo(const SharedSave& c, std::ostream* out) { *out << c.name; }

class RecordFileSharedBetweenUsers : public testing::TestWithParam<SharedSave> {
 protected:
  void SetUp() override {
    if (!OrdinaryUserFileAccess::asRoot()) GTEST_SKIP() << "only root can save as two users of one class";
    ASSERT_TRUE(root_.isValid());
    ASSERT_TRUE(QFile::setPermissions(
        root_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
  }
  QTemporaryDir root_;
};

TEST_P(RecordFileSharedBetweenUsers, KeepsOwnerGroupModeAndAclWhoeverSavesIt) {
  const SharedSave& c = GetParam();
  const QString folder = root_.filePath(QStringLiteral("Klasse"));
  const QString file = folder + QStringLiteral("/Haus.zrn");
  ASSERT_TRUE(QDir().mkdir(folder));
  testing_support::writeFile(file, QByteArray(132, '\1'));
  setOwnership(folder, c.folder);
  setOwnership(file, c.file);
  if (c.withAcl) {
    const QByteArray acl = aclWithUser(c.file.permissions, kBen);
    ASSERT_EQ(::setxattr(QFile::encodeName(file).constData(), kAccessAcl, acl.constData(), std::size_t(acl.size()), 0),
              0)
        << std::strerror(errno);
  }
  // With an ACL, the mode's group bits show its mask.
  const Ownership before = ownershipOf(file);
  const std::optional<QByteArray> aclBefore = aclOf(file);
  ASSERT_EQ(aclBefore.has_value(), c.withAcl);
  const QString link = root_.filePath(QStringLiteral("Verknuepfung.zrn"));
  if (c.throughLink) { ASSERT_TRUE(QFile::link(file, link)); }

  std::array<std::uint8_t, 132> record{};
  record.fill(0x2a);
  {
    const OrdinaryUserFileAccess asTheSaver(c.saver, kClass);
    ASSERT_TRUE(platform::writeRecordFile(c.throughLink ? link : file, record));
  }

  EXPECT_EQ(contentOf(file), QByteArray(132, char(0x2a)));
  EXPECT_EQ(ownershipOf(file), before);
  EXPECT_EQ(aclOf(file), aclBefore);
  if (c.throughLink) { EXPECT_EQ(QFile::symLinkTarget(link), file) << "the link was replaced"; }
  EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"Haus.zrn"})
      << "a file was left beside it";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordFileSharedBetweenUsers,
    testing::Values(
        // The child may write the file but give no new one to root: in place.
        SharedSave{"TheClasssFileSavedByAChild", {0, kClass, 0775}, {0, kClass, 0664}, false, kAnna, false},
        // The child may not even make a file there.
        SharedSave{"TheClasssFileInAFolderWithoutNewFiles", {0, kClass, 0555}, {0, kClass, 0664}, false, kAnna, false},
        SharedSave{"TheClasssFileSavedThroughALink", {0, kClass, 0775}, {0, kClass, 0664}, false, kAnna, true},
        // Root gives the new file to its owner.
        SharedSave{"AChildsFileSavedByRoot", {0, kClass, 0775}, {kAnna, kClass, 0640}, false, 0, false},
        // Anna's own file, which she shares with Ben: the new one lets him in too.
        SharedSave{
            "AFileSharedByAclSavedByItsOwner", {kAnna, kClass, 0755}, {kAnna, kClass, 0640}, true, kAnna, false}),
    [](const testing::TestParamInfo<SharedSave>& info) { return std::string(info.param.name); });

}  // namespace
