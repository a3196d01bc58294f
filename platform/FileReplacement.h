// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file replaced whole: the new content goes into a new file beside the old
// one, which is renamed over it once it is complete and on the disk, so that
// a failure on the way (a full disk) leaves the old file as it was.
//
// A file in a class's shared folder belongs to the school (root:klasse, 664),
// not to whichever child saved it last: the new file takes the old one's
// owner, group, mode and access ACL before it takes its place. Where it
// cannot (a child may give no file away to root), it does not take the place.

#include <QString>
#include <cstdint>
#include <span>

namespace platform {

enum class Replacement {
  Done,         // the file at the path holds the bytes, with the old one's owner, group, mode and ACL
  WriteFailed,  // the new file could not be written whole (a full disk); the old file is as it was
  // The old file could not be replaced as it is: the folder takes no new
  // file, the new one could not be given the old one's owner, group, mode or
  // ACL, or the rename was refused. The old file is as it was.
  NotReplaceable,
};

// Replaces the file at `path` with `bytes`, or makes it where there is none
// (then with the permissions the user's umask leaves of 0666, and the user's
// owner and group). A symbolic link at `path` stays: the file it leads to is
// replaced. The caller makes sure that `path` names a regular file, if any.
// Nothing is left beside the file, whatever the result.
Replacement replaceFile(const QString& path, std::span<const std::uint8_t> bytes);

}  // namespace platform
