// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing surface over an RGB32 image that keeps pen, brush and font as state
// between calls: the game's drawing routines set only what they need and inherit
// the rest from whichever routine drew before. Coordinates are pixels of the
// window from the image's top-left corner; rectangles exclude their right and
// bottom edges. An image made at a drawing scale (platform/DrawingScale.h)
// carries it as its device pixel ratio: the same calls then draw texts and
// shapes at that resolution, and raster copies stay exact to the pixel.

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>

#include "platform/Color.h"
#include "platform/speed/TextCache.h"

namespace platform {

enum class BrushStyle { Solid, Clear };
enum class RasterOp { Copy, And, Xor };

class Canvas {
 public:
  // `changed` is told about every rectangle a drawing call may have touched.
  explicit Canvas(QImage& target, std::function<void(const QRect&)> changed = {});
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Setting a brush colour makes the brush solid, as on the original surfaces.
  void setBrushColor(TColor color);
  void setBrushStyle(BrushStyle style);
  TColor brushColor() const { return brushColor_; }
  BrushStyle brushStyle() const { return brushStyle_; }

  void setPenColor(TColor color) { penColor_ = color; }
  TColor penColor() const { return penColor_; }

  void setFontName(const QString& name);
  // Size in points at 96 dpi: 10 pt is 13 px, 14 pt is 19 px, 72 pt is 96 px.
  void setFontSize(int points);
  void setFontPixelSize(int pixels);
  void setFontColor(TColor color) { fontColor_ = color; }
  QString fontName() const { return font_.family(); }
  int fontPixelSize() const { return font_.pixelSize(); }
  TColor fontColor() const { return fontColor_; }

  // The colour that counts as background when a colour picture is turned into a mask.
  void setBackgroundColor(TColor color) { backgroundColor_ = color; }
  TColor backgroundColor() const { return backgroundColor_; }

  // Text with its top-left corner at (x, y). On a solid brush the text cell is
  // filled with the brush colour first; on a clear brush only the glyphs are drawn.
  void textOut(int x, int y, const QString& text);
  int textWidth(const QString& text) const;
  int textHeight(const QString& text) const;

  // Outlined with the pen and filled with the brush (unless it is clear).
  void rectangle(int x1, int y1, int x2, int y2);
  void ellipse(int x1, int y1, int x2, int y2);

  // Copies w x h pixels from (sx, sy) of `source` to (dx, dy) of this canvas.
  void copyRect(int dx, int dy, int w, int h, const Canvas& source, int sx, int sy, RasterOp op = RasterOp::Copy);
  void copyRect(int dx, int dy, int w, int h, const QImage& source, int sx, int sy, RasterOp op = RasterOp::Copy);

  // The pixel at the top-left of the window pixel (x, y).
  TColor pixel(int x, int y) const;
  // Image pixels per window pixel.
  int scale() const;
  const QImage& image() const { return target_; }
  QImage& image() { return target_; }

 private:
  void notify(const QRect& rect);

  QImage& target_;
  std::function<void(const QRect&)> changed_;
  TColor brushColor_ = kWhite;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  TColor penColor_ = kBlack;
  TColor fontColor_ = kBlack;
  TColor backgroundColor_ = kWhite;
  QFont font_;
  // Widths and black captions already shaped with font_ (kept in step with it).
  mutable TextCache text_;
};

}  // namespace platform
