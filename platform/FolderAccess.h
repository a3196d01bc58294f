// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What this user may do in a folder now, found out by doing it: the
// permission bits do not tell (an ACL, a share mounted for another user, a
// file system mounted read-only, root), the attempt does.

#include <QString>

namespace platform {

// Whether the folder at `path` can be opened and its files listed.
bool mayListFolder(const QString& path);

// Whether a new file can be made in the folder at `path`. A hidden empty file
// is made and removed again at once.
bool mayWriteIntoFolder(const QString& path);

}  // namespace platform
