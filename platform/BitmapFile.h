// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game knows of bitmap files itself. Its own pictures are
// uncompressed 24-bit bitmaps. Qt's image reader
// makes Qt objects (a buffer, its plugin list), so it may only be used once
// the application object exists; this decoder uses none, and decodes those
// pictures on the thread that reads them ahead of the application object.

#include <QByteArray>
#include <QImage>
#include <optional>

namespace platform {

// Qt's BMP reader returns what it could read of a file that ends early, so a
// picture cut short (a full disk, a broken copy) would show half black instead
// of being reported. Uncompressed rows have a known size: false when the file
// does not hold them all where the reader reads them (the headers read as the
// reader reads them, the pixels not before the end of its headers and
// palette). Other kinds are left to the reader (true), which refuses what it
// cannot read.
bool holdsAllPixelRows(const QByteArray& bytes);

// The picture in `bytes` as RGB32 when it is a whole uncompressed 24-bit
// bitmap that Qt's reader reads alike; std::nullopt for any other file, which
// Qt's reader must judge.
std::optional<QImage> decodePlainBitmap(const QByteArray& bytes);

// As decodePlainBitmap, read from the open file `descriptor` of `fileSize`
// bytes a few rows at a time, without holding the whole file in memory.
std::optional<QImage> readPlainBitmap(int descriptor, qint64 fileSize);

}  // namespace platform
