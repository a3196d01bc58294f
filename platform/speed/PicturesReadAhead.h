// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program reads the pictures of its picture folder ahead, on a thread of
// its own while Qt connects to the display, so that its first frame does not
// wait for the disk: the set made for the drawing scale the window will start
// at (the folder itself, or its "2x/" or "3x/"), and that one set only.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>

#include "platform/PictureFiles.h"

namespace platform {

// Starts reading every bitmap of `folder` made for drawing scale `scale` at
// once, on a thread of its own, which first tells the scale (it may ask the X
// server, see ScreenBeforeQt.h). Each picture read ahead is handed out once;
// whatever was not read ahead (missing, damaged, asked for again, of another
// scale) is read from its file when asked for, so a failure names the file
// exactly as without reading ahead.
class PicturesReadAhead final : public PictureFiles {
 public:
  explicit PicturesReadAhead(const QString& folder, std::function<int()> scale = [] { return 1; });
  QImage read(const QString& path) override;
  // What was read ahead and not asked for is let go: a guess of the wrong
  // scale holds no second set of pictures for the rest of the game.
  void forgetUnclaimed() override;
  // How many pictures are held, read ahead and not yet handed out (waits
  // for the reading).
  std::size_t held();

  // A file as read ahead: its picture, or, when the reading thread could not
  // decode it without Qt's reader, its bytes.
  struct File {
    QImage picture;
    QByteArray bytes;
  };

 private:
  void takeWhatWasRead();

  // The folder read (with a trailing '/') and its files by name; the future's destructor waits.
  std::future<std::pair<QString, std::map<std::string, File>>> reading_;
  std::map<QString, File> ready_;  // by the file's path as found on disk
};

// The picture in the regular file `path` when it is a whole uncompressed
// 24-bit bitmap (as all of the game's are), read into large memory and
// decoded without Qt's reader; none for any other file, which Qt's reader must
// judge. Makes no Qt object.
std::optional<QImage> readPlainPictureFile(const std::filesystem::path& path);

}  // namespace platform
