// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who a file belongs to and its permission bits, as the tests of shared
// class files compare them.

#include <sys/stat.h>

#include <QFile>
#include <QString>
#include <ostream>

namespace testing_support {

struct Ownership {
  uid_t owner;
  gid_t group;
  mode_t permissions;
  bool operator==(const Ownership&) const = default;
};

inline void PrintTo(const Ownership& o, std::ostream* out) {
  *out << o.owner << ":" << o.group << " " << std::oct << o.permissions << std::dec;
}

// All zero when there is no file at `path`.
inline Ownership ownershipOf(const QString& path) {
  struct stat seen {};
  if (::stat(QFile::encodeName(path).constData(), &seen) != 0) return {};
  return {seen.st_uid, seen.st_gid, seen.st_mode & 07777};
}

}  // namespace testing_support
