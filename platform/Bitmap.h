// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture held in memory with its own canvas. Pictures are RGB32 so that raster
// copies with AND and XOR work bit for bit. Sizes are in window pixels; a
// picture made at a drawing scale holds that many image pixels for each.

#include <QImage>
#include <QString>

#include "platform/Canvas.h"
#include "platform/PictureFiles.h"

namespace platform {

class Bitmap {
 public:
  Bitmap();
  Bitmap(int width, int height, int scale = 1);
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  // Resizes to w x h at the picture's scale; the content is filled with the
  // canvas's brush colour.
  void setSize(int width, int height);
  // As setSize, at `scale`.
  void setSize(int width, int height, int scale);
  // Replaces content and size with the picture in `path` (found ignoring case),
  // as `pictures` has it. Throws PictureError when the file is missing or not a
  // readable bitmap.
  void loadFromFile(const QString& path, PictureFiles& pictures);
  // Replaces content and size with the picture `file` of `folder` made for
  // `scale` (platform/PictureFiles.h, readPictureAtScale).
  void loadAtScale(const QString& folder, const QString& file, int scale, PictureFiles& pictures);
  // Keeps the content, enlarged or reduced to `scale` by repeating or dropping
  // pixels: sharp edges and a pure black key, but only as fine as before.
  void changeScale(int scale);
  // Replaces content and size with a copy of those of `loaded` (a picture read
  // once for several bitmaps).
  void takePictureOf(const Bitmap& loaded);

  int width() const { return image_.width() / scale(); }
  int height() const { return image_.height() / scale(); }
  int scale() const { return canvas_.scale(); }
  Canvas& canvas() { return canvas_; }
  const Canvas& canvas() const { return canvas_; }
  const QImage& image() const { return image_; }

 private:
  QImage image_;
  Canvas canvas_;
};

// The monochrome conversion used for transparency masks: white (all bits set)
// where a pixel of `source` equals its canvas's background colour, black elsewhere.
void makeMask(Bitmap& mask, const Bitmap& source);

}  // namespace platform
