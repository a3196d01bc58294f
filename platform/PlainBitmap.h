#pragma once
// The game's own pictures are uncompressed 24-bit bitmaps. Qt's image reader
// makes Qt objects (a buffer, its plugin list), so it may only be used once
// the application object exists; this decoder uses none, and decodes those
// pictures on the thread that reads them ahead of the application object.

#include <QByteArray>
#include <QImage>
#include <optional>

namespace platform {

// The picture in `bytes` as RGB32 when it is a whole uncompressed 24-bit
// bitmap; std::nullopt for any other file, which Qt's reader must judge.
std::optional<QImage> decodePlainBitmap(const QByteArray& bytes);

}  // namespace platform
