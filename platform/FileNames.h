// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File names beside the program are matched without regard to letter case, so
// "start.MID" finds "start.mid" on a case-sensitive file system too.

#include <QString>

namespace platform {

// The existing file whose folder is that of `path` and whose name equals the
// name of `path` ignoring case; `path` itself when it exists as spelled or when
// nothing matches.
QString findFileIgnoringCase(const QString& path);

// The part of a path after its last folder separator.
QString fileNamePart(const QString& path);

}  // namespace platform
