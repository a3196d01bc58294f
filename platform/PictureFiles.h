// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game's pictures come from: each read from its file when asked
// for, or read ahead (platform/speed/PicturesReadAhead.h).

#include <QByteArray>
#include <QImage>
#include <QString>
#include <stdexcept>

namespace platform {

// A picture file that is missing, no regular file, or cannot be read as a bitmap.
class PictureError : public std::runtime_error {
 public:
  explicit PictureError(const QString& path);
  const QString& path() const { return path_; }

 private:
  QString path_;
};

// The picture in `path` (found ignoring case), as RGB32. Throws PictureError
// when the file is missing, no regular file, cut short or not a readable
// bitmap.
QImage readPictureFile(const QString& path);

class PictureFiles {
 public:
  virtual ~PictureFiles() = default;
  // As readPictureFile.
  virtual QImage read(const QString& path) = 0;
  // The pictures asked for are all read: whatever is held beyond them may go.
  virtual void forgetUnclaimed() {}
};

// Reads each picture from its file when asked for; holds nothing.
class PictureFilesOnDisk final : public PictureFiles {
 public:
  QImage read(const QString& path) override { return readPictureFile(path); }
};

// The reader for whoever names none.
PictureFiles& picturesOnDisk();

// The picture `file` of `folder` (with a trailing '/') for drawing `scale`,
// with that scale as its device pixel ratio: at scale 1 the file itself, at 2
// and 3 the one rendered for that scale in the subfolder "2x/" or "3x/". Where
// that one is missing or unreadable, the file itself enlarged by repeating
// its pixels; never smoothed, which would blur the black key of an icon into
// dark fringes. Throws PictureError when the file itself is missing or unreadable.
QImage readPictureAtScale(const QString& folder, const QString& file, int scale, PictureFiles& pictures);

// The picture in `bytes`, read from `path`, as RGB32. Throws PictureError
// when they are cut short or no readable bitmap.
QImage decodePictureFile(const QByteArray& bytes, const QString& path);

}  // namespace platform
