// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpus of the bitmap decoder fuzzer from the game's own
// pictures: every bitmap small enough for the fuzzer's inputs (the icons) as
// it is, and pieces of the background, which itself is far larger: one as
// Qt writes a bitmap (bottom row first) and one stored top row first with an
// odd width, so that its rows carry padding.
//
// Usage: kolvex_bitmap_seeds <picture folder> <seed folder>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <cstdio>

namespace {

// The fuzzer takes inputs up to this size (scripts/fuzz.sh).
constexpr qint64 kLargestInput = 64 * 1024;

bool writeSeed(const QDir& folder, const QString& name, const QByteArray& bytes) {
  QFile file(folder.filePath(name));
  return bytes.size() <= kLargestInput && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray asQtWritesIt(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  return picture.save(&buffer, "BMP") ? bytes : QByteArray();
}

// 24 bits, the 40-byte header, a negative height: the top row first.
QByteArray topRowFirst(const QImage& picture) {
  const int rowBytes = (picture.width() * 3 + 3) / 4 * 4;
  QByteArray bytes(54 + rowBytes * picture.height(), '\0');
  char* at = bytes.data();
  at[0] = 'B';
  at[1] = 'M';
  qToLittleEndian<quint32>(quint32(bytes.size()), at + 2);
  qToLittleEndian<quint32>(54, at + 10);
  qToLittleEndian<quint32>(40, at + 14);
  qToLittleEndian<qint32>(picture.width(), at + 18);
  qToLittleEndian<qint32>(-picture.height(), at + 22);
  qToLittleEndian<quint16>(1, at + 26);
  qToLittleEndian<quint16>(24, at + 28);
  qToLittleEndian<quint32>(quint32(rowBytes * picture.height()), at + 34);
  for (int y = 0; y < picture.height(); ++y) {
    char* pixel = at + 54 + y * rowBytes;
    for (int x = 0; x < picture.width(); ++x, pixel += 3) {
      const QRgb colour = picture.pixel(x, y);
      pixel[0] = char(qBlue(colour));
      pixel[1] = char(qGreen(colour));
      pixel[2] = char(qRed(colour));
    }
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <picture folder> <seed folder>\n", argv[0]);
    return 2;
  }
  const QDir pictures(QString::fromLocal8Bit(argv[1]));
  const QDir seeds(QString::fromLocal8Bit(argv[2]));
  if (!QDir().mkpath(seeds.path())) return 1;

  bool ok = true;
  int written = 0;
  for (const QFileInfo& file : pictures.entryInfoList({QStringLiteral("*.bmp")}, QDir::Files)) {
    if (file.size() > kLargestInput) continue;
    QFile picture(file.filePath());
    ok = ok && picture.open(QIODevice::ReadOnly) && writeSeed(seeds, file.fileName(), picture.readAll());
    ++written;
  }
  const QImage background(pictures.filePath(QStringLiteral("background.bmp")));
  ok = ok && !background.isNull() && written > 0 &&
       writeSeed(seeds, QStringLiteral("background-crop-bottom-up.bmp"),
                 asQtWritesIt(background.copy(300, 200, 120, 80).convertToFormat(QImage::Format_RGB32))) &&
       writeSeed(seeds, QStringLiteral("background-crop-top-down-odd.bmp"),
                 topRowFirst(background.copy(20, 500, 37, 25)));
  return ok ? 0 : 1;
}
