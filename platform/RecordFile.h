// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files that hold one fixed-size record: pattern files and "Kolvex.ini".
// Reading takes the first record of a regular file; writing makes the file
// hold exactly the record, and never leaves a damaged file where a whole one
// was.

#include <QString>
#include <cstdint>
#include <span>

namespace platform {

// Reads the first `record.size()` bytes of the regular file at `path` into
// `record`. Returns how many arrived: all of them, or fewer from a file that
// is too short, whose bytes are then at the front of `record`; -1 when there
// is no regular file at `path` or it cannot be opened. Bytes after the record
// are not read.
qint64 readRecordFile(const QString& path, std::span<std::uint8_t> record);

// Makes the file at `path` hold exactly `record`, creating it if need be. The
// new file is written beside the old one and renamed over it once complete,
// so a failed write (a full disk) leaves the old file as it was; it takes the
// old file's owner, group, mode and ACL. Where the folder takes no new file
// (a class folder shared read-only), or the new file cannot be given the old
// one's owner and group (a file of the class's, saved by a child), but the
// file itself may be written, the record is written over the old content in
// place and the file cut to its size: the same number of bytes needs no new
// room on the disk. Anything but a regular file (a folder, a pipe, a device)
// is left alone. True when the file holds the record.
bool writeRecordFile(const QString& path, std::span<const std::uint8_t> record);

}  // namespace platform
