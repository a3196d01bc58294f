// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file of lines that only grows, one whole entry at a time: the round log.
// Each entry goes to the end of the file in one write, so that the lines
// already there are never rewritten, and an entry the disk had no room for
// is taken back whole rather than left half written for the next one to run
// into.

#include <QByteArrayView>
#include <QString>

namespace platform {

// Appends `entry` to the regular file at `path`, creating it (with the
// permissions the user's umask leaves of 0666) when there is none; `opening`
// goes before the entry, in the same write, when the file is new or empty.
// An entry starts on a line of its own, also after a last line that someone
// else left without its line break.
// Anything but a regular file at `path` (a folder, a pipe, a device) is left
// alone. True when the whole entry arrived; otherwise the file is as it was.
bool appendToFile(const QString& path, QByteArrayView opening, QByteArrayView entry);

}  // namespace platform
