#include "platform/PictureFiles.h"

#include <QFile>

#include "platform/BitmapFile.h"
#include "platform/FileNames.h"
#include "platform/RegularFile.h"

namespace platform {

PictureError::PictureError(const QString& path)
    : std::runtime_error(QStringLiteral("Bild fehlt oder ist beschädigt: %1").arg(path).toStdString()), path_(path) {}

QImage decodePictureFile(const QByteArray& bytes, const QString& path) {
  if (!holdsAllPixelRows(bytes)) throw PictureError(path);
  const QImage loaded = QImage::fromData(bytes, "BMP");
  if (loaded.isNull()) throw PictureError(path);
  return loaded.convertToFormat(QImage::Format_RGB32);
}

QImage readPictureFile(const QString& path) {
  QFile file;
  if (!openRegularFile(file, findFileIgnoringCase(path), QIODevice::ReadOnly)) throw PictureError(path);
  return decodePictureFile(file.readAll(), path);
}

PictureFiles& picturesOnDisk() {
  static PictureFilesOnDisk onDisk;  // holds nothing: shared by every caller
  return onDisk;
}

}  // namespace platform
