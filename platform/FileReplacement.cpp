// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <optional>

namespace platform {

namespace {

// Where a file has an ACL, its permissions for further users and groups are
// kept here; the mode's group bits are then its mask.
constexpr char kAccessAcl[] = "system.posix_acl_access";

// Follows the links one by one, also to a file that is not there yet. A loop
// of links leaves the path as it is.
QString fileBehindLinks(const QString& path) {
  QFileInfo info(path);
  for (int depth = 0; depth < 40; ++depth) {
    if (!info.isSymLink()) return info.filePath();
    info.setFile(info.symLinkTarget());
  }
  return path;
}

bool noAclThere(int error) { return error == ENODATA || error == ENOTSUP; }

// What the replacement takes over from the old file.
struct OldFile {
  struct stat status {};
  std::optional<QByteArray> acl;  // none where the file has none or the file system keeps none
};

// Nothing when the old file's owner or ACL cannot be told.
std::optional<OldFile> lookAt(const QByteArray& name) {
  OldFile old;
  if (::stat(name.constData(), &old.status) != 0) return std::nullopt;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const ssize_t size = ::getxattr(name.constData(), kAccessAcl, nullptr, 0);
    if (size < 0) return noAclThere(errno) ? std::optional(old) : std::nullopt;
    QByteArray acl(size, Qt::Uninitialized);
    const ssize_t got = ::getxattr(name.constData(), kAccessAcl, acl.data(), std::size_t(acl.size()));
    if (got >= 0) {
      old.acl = acl.left(got);
      return old;
    }
    if (errno != ERANGE) return noAclThere(errno) ? std::optional(old) : std::nullopt;
    // Grown since the first look: once more.
  }
  return std::nullopt;
}

// Made, not merely opened, with 0666 so that a new file gets what the user's
// umask allows, as every other file the user makes.
int makeFileBeside(const QByteArray& target, QByteArray& made) {
  for (int attempt = 0; attempt < 64; ++attempt) {
    made = target + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    const int descriptor = ::open(made.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

// The ACL first, while the saver still owns the new file; the mode then sets
// the ACL's mask as the old file has it, and the owner comes last. A saver who
// may not give the file away is found out by the kernel, not guessed.
bool takeOver(int descriptor, const OldFile& old) {
  if (old.acl) {
    if (::fsetxattr(descriptor, kAccessAcl, old.acl->constData(), std::size_t(old.acl->size()), 0) != 0) return false;
  } else if (::fremovexattr(descriptor, kAccessAcl) != 0 && !noAclThere(errno)) {
    return false;  // one inherited from the folder's default ACL, which the old file does not have
  }
  const mode_t permissions = old.status.st_mode & 07777;
  if (::fchmod(descriptor, permissions) != 0) return false;
  struct stat made {};
  if (::fstat(descriptor, &made) != 0) return false;
  if ((made.st_uid != old.status.st_uid || made.st_gid != old.status.st_gid) &&
      ::fchown(descriptor, old.status.st_uid, old.status.st_gid) != 0)
    return false;
  // A change of owner may take the set-id bits away again.
  return ::fstat(descriptor, &made) == 0 && made.st_uid == old.status.st_uid && made.st_gid == old.status.st_gid &&
         (made.st_mode & 07777) == permissions;
}

bool writeAll(int descriptor, std::span<const std::uint8_t> bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(descriptor, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += std::size_t(n);
  }
  return true;
}

}  // namespace

Replacement replaceFile(const QString& path, std::span<const std::uint8_t> bytes) {
  const QByteArray target = QFile::encodeName(fileBehindLinks(path));
  std::optional<OldFile> old;
  struct stat seen {};
  if (::lstat(target.constData(), &seen) == 0) {
    old = lookAt(target);
    if (!old) return Replacement::NotReplaceable;
  }
  QByteArray made;
  const int descriptor = makeFileBeside(target, made);
  if (descriptor < 0) return Replacement::NotReplaceable;
  const auto giveUp = [&](Replacement result) {
    ::close(descriptor);
    ::unlink(made.constData());
    return result;
  };
  if (old && !takeOver(descriptor, *old)) return giveUp(Replacement::NotReplaceable);
  // On the disk before it takes the old file's place: after a power cut
  // either file is whole.
  if (!writeAll(descriptor, bytes) || ::fsync(descriptor) != 0) return giveUp(Replacement::WriteFailed);
  if (::close(descriptor) != 0) {
    ::unlink(made.constData());
    return Replacement::WriteFailed;
  }
  if (::rename(made.constData(), target.constData()) != 0) {
    ::unlink(made.constData());
    return Replacement::NotReplaceable;
  }
  return Replacement::Done;
}

}  // namespace platform
