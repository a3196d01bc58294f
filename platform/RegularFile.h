// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every file the game reads or updates in place is opened through here, and
// only when it is a regular file. A pipe, a device or a socket given the name
// of a pattern file, a picture, a tune or "Kolvex.ini" is refused at once:
// opening a pipe for reading waits for a writer that never comes, and a
// device such as /dev/zero never ends.
//
// The kind of file is judged on the opened descriptor, so a file swapped for
// a pipe between a look and the open is caught as well; the open itself never
// waits and never takes a terminal as the program's own. A file opened for
// writing is neither created nor emptied.

#include <QFile>
#include <QString>

namespace platform {

// A descriptor (closed on exec) of the regular file `name`, spelled as the
// file system does (symbolic links followed), opened with `access`: O_RDONLY,
// O_WRONLY or O_RDWR. -1 when there is no regular file there or it cannot be
// opened. The caller closes it. Makes no Qt object, so threads that run
// before the application object exists may use it.
int openRegularFileDescriptor(const char* name, int access);

// `file` opened on the regular file at `path` for `mode` (QIODevice::ReadOnly,
// WriteOnly or ReadWrite), unbuffered. False, with `file` left closed, when
// there is no regular file at `path` or it cannot be opened.
bool openRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode);

// Whether `path` names a regular file now (symbolic links followed). For
// paths handed to a library that opens them itself (SDL's loaders), where no
// descriptor can be checked: asked right before the path is handed over.
bool isRegularFile(const QString& path);

// Whether this user may read the regular file at `path` now. It is opened and
// closed again: only the open knows every reason why not (a folder on the way
// that the user may not enter, an ACL).
bool mayReadRegularFile(const QString& path);

}  // namespace platform
