// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the game's own bitmap decoder, which reads the picture files beside
// the program (copied, replaced or damaged by anyone) on the thread that reads
// them ahead: decodePlainBitmap and the check holdsAllPixelRows, which stands
// before Qt's reader.
//
// Properties checked for every input:
// - neither reads outside the file nor overflows (the sanitizers watch);
// - a picture the decoder takes is RGB32 and as wide and high as its header
//   says, and the check agrees that the file holds all its rows: a picture
//   read ahead must not be one that reading it when asked for refuses;
// - it is exactly the picture Qt's reader makes of the same bytes, so the
//   game looks the same whichever of the two read it.

#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/BitmapFile.h"

namespace {

// Reports a broken property and aborts, so that libFuzzer keeps the input.
[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "\n*** broken property: %s\n", what);
  std::abort();
}

qint64 signed32At(const QByteArray& bytes, int at) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
  return qint32(quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  const bool holdsAllRows = platform::holdsAllPixelRows(bytes);
  const std::optional<QImage> picture = platform::decodePlainBitmap(bytes);
  if (!picture) return 0;

  if (picture->format() != QImage::Format_RGB32) fail("the picture is not RGB32");
  // decodePlainBitmap takes only files with the 40-byte header or a later one.
  if (picture->width() != signed32At(bytes, 18) || picture->height() != qAbs(signed32At(bytes, 22)))
    fail("the picture is not as large as its header says");
  if (!holdsAllRows) fail("a picture was decoded from a file the check finds cut short");
  const QImage qtPicture = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
  if (qtPicture.isNull()) fail("Qt's reader refuses a picture the decoder takes");
  if (qtPicture != *picture) fail("the picture differs from the one Qt's reader makes");
  return 0;
}
