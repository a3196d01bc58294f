// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player is told around pattern files: the title line and the
// messages of the open and save commands.

#include <QString>

#include "platform/Dialogs.h"
#include "shell/GameFolders.h"

namespace shell {

// A message about the file `path`: `lead`, then the path on a line of its
// own, indented by five spaces.
QString aboutFile(const QString& lead, const QString& path);

// "Muster: " and the file-name part of `path`, whole (the stored name may be cut).
QString patternTitle(const QString& path);

// The warning after any failure while reading `path`; its answer is not used.
// Its help speaks of the folders of `layout`.
void showReadError(platform::Dialogs& dialogs, const QString& path, Layout layout);
// The warning after any failure while writing `path`; its answer is not used.
// Its help speaks of the folders of `folders`' layout, and in the system
// layout of the user's own folder where that one refused the file.
void showWriteError(platform::Dialogs& dialogs, const QString& path, const GameFolders& folders);
// Asks before a save replaces an existing file; true only for "OK".
bool confirmOverwrite(platform::Dialogs& dialogs);

}  // namespace shell
