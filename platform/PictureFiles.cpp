// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PictureFiles.h"

#include <QFile>

#include "platform/BitmapFile.h"
#include "platform/FileNames.h"
#include "platform/RegularFile.h"
#include "platform/speed/PicturesReadAhead.h"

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
  const QString found = findFileIgnoringCase(path);
  // The game's own pictures (a set of another scale after F11) without Qt's
  // reader and its copies: a 3x background is 13 MB.
  if (std::optional<QImage> plain = readPlainPictureFile(std::filesystem::path(QFile::encodeName(found).toStdString())))
    return std::move(*plain);
  QFile file;
  if (!openRegularFile(file, found, QIODevice::ReadOnly)) throw PictureError(path);
  return decodePictureFile(file.readAll(), path);
}

QImage readPictureAtScale(const QString& folder, const QString& file, int scale, PictureFiles& pictures) {
  if (scale > 1) {
    try {
      QImage rendered = pictures.read(folder + QStringLiteral("%1x/").arg(scale) + file);
      rendered.setDevicePixelRatio(scale);
      return rendered;
    } catch (const PictureError&) {
      // Made from the picture of scale 1 below.
    }
  }
  const QImage plain = pictures.read(folder + file);
  if (scale <= 1) return plain;
  QImage enlarged = plain.scaled(plain.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  enlarged.setDevicePixelRatio(scale);
  return enlarged;
}

PictureFiles& picturesOnDisk() {
  static PictureFilesOnDisk onDisk;  // holds nothing: shared by every caller
  return onDisk;
}

}  // namespace platform
