#include "platform/PictureFiles.h"

#include <QDir>
#include <QFile>

#include "platform/FileNames.h"

namespace platform {

namespace {

quint32 littleEndian(const QByteArray& bytes, int at, int size) {
  quint32 value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | quint8(bytes[at + i]);
  return value;
}

// Qt's BMP reader returns what it could read of a file that ends early, so a
// picture cut short (a full disk, a broken copy) would show half black instead
// of being reported. Uncompressed rows have a known size: the file must hold
// them all. Other files are left to the reader, which refuses what it cannot read.
bool holdsAllPixelRows(const QByteArray& bytes) {
  constexpr int kFileHeader = 14;
  if (bytes.size() < kFileHeader + 12) return false;
  const qint64 pixelsAt = littleEndian(bytes, 10, 4);
  const bool coreHeader = littleEndian(bytes, 14, 4) == 12;
  if (!coreHeader && bytes.size() < kFileHeader + 20) return false;
  const qint64 width = coreHeader ? littleEndian(bytes, 18, 2) : qint32(littleEndian(bytes, 18, 4));
  const qint64 height = coreHeader ? littleEndian(bytes, 20, 2) : qint32(littleEndian(bytes, 22, 4));
  const qint64 bits = littleEndian(bytes, coreHeader ? 24 : 28, 2);
  const quint32 compression = coreHeader ? 0 : littleEndian(bytes, 30, 4);
  constexpr quint32 kUncompressed = 0, kBitFields = 3;
  if ((compression != kUncompressed && compression != kBitFields) || width <= 0 || bits <= 0) return true;
  if (pixelsAt > bytes.size()) return false;
  const qint64 rowBytes = (width * bits + 31) / 32 * 4;
  return qAbs(height) <= (bytes.size() - pixelsAt) / rowBytes;
}

// Every readable bitmap in `folder`; the others are left for reading when asked for.
std::map<QString, QImage> readAllPictures(const QString& folder) {
  std::map<QString, QImage> pictures;
  const QDir dir(folder);
  const QStringList names =
      dir.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.BMP")}, QDir::Files | QDir::Readable);
  for (const QString& name : names) {
    const QString path = QDir::cleanPath(dir.filePath(name));
    try {
      pictures.emplace(path, readPictureFile(path));
    } catch (const PictureError&) {
    }
  }
  return pictures;
}

}  // namespace

PictureError::PictureError(const QString& path)
    : std::runtime_error(QStringLiteral("Bild fehlt oder ist beschädigt: %1").arg(path).toStdString()),
      path_(path) {}

QImage readPictureFile(const QString& path) {
  QFile file(findFileIgnoringCase(path));
  if (!file.open(QIODevice::ReadOnly)) throw PictureError(path);
  const QByteArray bytes = file.readAll();
  if (!holdsAllPixelRows(bytes)) throw PictureError(path);
  const QImage loaded = QImage::fromData(bytes, "BMP");
  if (loaded.isNull()) throw PictureError(path);
  return loaded.convertToFormat(QImage::Format_RGB32);
}

PictureFiles& picturesOnDisk() {
  static PictureFilesOnDisk onDisk;  // holds nothing: shared by every caller
  return onDisk;
}

PicturesReadAhead::PicturesReadAhead(const QString& folder)
    : reading_(std::async(std::launch::async, readAllPictures, folder)) {}

QImage PicturesReadAhead::read(const QString& path) {
  if (reading_.valid()) ready_ = reading_.get();
  const auto found = ready_.find(QDir::cleanPath(findFileIgnoringCase(path)));
  if (found == ready_.end()) return readPictureFile(path);
  QImage picture = std::move(found->second);
  ready_.erase(found);
  return picture;
}

}  // namespace platform
