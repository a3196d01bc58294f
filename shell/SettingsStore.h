// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Kolvex.ini" on disk: reading its one record and replacing it with a new
// one. Kept apart from the game so that what the game makes of any file found
// beside it can be checked on its own (the settings fuzzer runs these).

#include <QString>

#include "core/GameVariables.h"

namespace shell {

enum class SettingsFileState {
  Missing,  // no such file: the defaults, no message
  Short,    // shorter than a record, unreadable or no regular file: the read error
  Whole,    // a whole record was read; bytes after it are ignored
};

// Reads the first record of the file at `path` into `record`. A short file
// leaves the bytes it did hold at the front of `record`.
SettingsFileState readSettingsFile(const QString& path, core::SettingsBytes& record);

// Replaces the file at `path` with `record`, only when all of it could be
// written: a failure (a full disk, a missing folder) leaves the old file as it
// was. In a folder that takes no new file, a file that may be written is
// written in place. A file marked read-only pins the settings and is left
// alone, and so is anything but a regular file. True when the new record is
// in place.
bool writeSettingsFile(const QString& path, const core::SettingsBytes& record);

}  // namespace shell
