// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The administrator's "Schule.ini" on disk (core/SchoolSettings.h says what
// it may hold). Whatever lies under that name, it is read as far as it makes
// sense and never stops the game, and the child sees no message about it:
// the file is the administrator's, and the settings it cannot hold are simply
// the game's own.

#include <QString>

#include "core/SchoolSettings.h"

namespace shell {

// A hand-written file of a few lines; what lies beyond this is no such file,
// and only its whole lines before it count.
inline constexpr qint64 kSchoolFileLimit = 64 * 1024;

// The settings the file at `path` holds; none when there is no regular file
// there or it cannot be read.
core::SchoolSettings readSchoolFile(const QString& path);

}  // namespace shell
