// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program reads the pictures of its picture folder ahead, on a thread of
// its own while Qt connects to the display, so that its first frame does not
// wait for the disk.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <future>
#include <map>
#include <string>

#include "platform/PictureFiles.h"

namespace platform {

// Starts reading every bitmap in `folder` at once, on a thread of its own. Each
// picture read ahead is handed out once; whatever was not read ahead
// (missing, damaged, asked for again) is read from its file when asked for,
// so a failure names the file exactly as without reading ahead.
class PicturesReadAhead final : public PictureFiles {
 public:
  explicit PicturesReadAhead(const QString& folder);
  QImage read(const QString& path) override;

  // A file as read ahead: its picture, or, when the reading thread could not
  // decode it without Qt's reader, its bytes.
  struct File {
    QImage picture;
    QByteArray bytes;
  };

 private:
  QString folder_;
  std::future<std::map<std::string, File>> reading_;  // by file name; its destructor waits
  std::map<QString, File> ready_;                     // by the file's path as found on disk
};

}  // namespace platform
