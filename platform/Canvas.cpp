// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Canvas.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace platform {

namespace {

QPainter::CompositionMode compositionFor(RasterOp op) {
  switch (op) {
    case RasterOp::And: return QPainter::RasterOp_SourceAndDestination;
    case RasterOp::Xor: return QPainter::RasterOp_SourceXorDestination;
    case RasterOp::Copy: break;
  }
  return QPainter::CompositionMode_Source;
}

// Raster copies between RGB32 pictures straight on their pixels, computed as
// QPainter's raster operations compute them (the result's alpha byte is always
// 0xFF). A painter hands copies of more than about a hundred lines to its
// thread pool, and on a busy two-core machine waking the pool costs more than
// the copy itself. Rectangles are clipped as QPainter clips them: first the
// source rectangle to the source picture (moving the target rectangle with
// it), then the target rectangle to the target picture. False when the
// pictures are not RGB32 or are one and the same, for the painter to do.
bool copyPixels(QImage& target, int dx, int dy, int w, int h, const QImage& source, int sx, int sy, RasterOp op) {
  if (target.format() != QImage::Format_RGB32 || source.format() != QImage::Format_RGB32) return false;
  if (target.constBits() == source.constBits()) return false;
  if (sx < 0) {
    dx -= sx;
    w += sx;
    sx = 0;
  }
  if (sy < 0) {
    dy -= sy;
    h += sy;
    sy = 0;
  }
  w = std::min(w, source.width() - sx);
  h = std::min(h, source.height() - sy);
  if (dx < 0) {
    sx -= dx;
    w += dx;
    dx = 0;
  }
  if (dy < 0) {
    sy -= dy;
    h += dy;
    dy = 0;
  }
  w = std::min(w, target.width() - dx);
  h = std::min(h, target.height() - dy);
  for (int row = 0; row < h && w > 0; ++row) {
    auto* out = reinterpret_cast<QRgb*>(target.scanLine(dy + row)) + dx;
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(sy + row)) + sx;
    switch (op) {
      case RasterOp::Copy: std::memcpy(out, in, std::size_t(w) * sizeof(QRgb)); break;
      case RasterOp::And:
        for (int x = 0; x < w; ++x) out[x] = (in[x] & out[x]) | 0xFF000000u;
        break;
      case RasterOp::Xor:
        for (int x = 0; x < w; ++x) out[x] = (in[x] ^ out[x]) | 0xFF000000u;
        break;
    }
  }
  return true;
}

// `source` laid over `target` at `at`, keeping the darker of the two in each
// colour channel, as QPainter's Darken composition does between opaque
// pictures; clipped to the target. Done on the pixels for the reason given
// above. False when the pictures are not RGB32, for the painter to do.
bool darkenPixels(QImage& target, QPoint at, const QImage& source) {
  if (target.format() != QImage::Format_RGB32 || source.format() != QImage::Format_RGB32) return false;
  const QRect area = QRect(at, source.size()).intersected(target.rect());
  if (area.isEmpty()) return true;
  const std::size_t bytes = std::size_t(area.width()) * sizeof(QRgb);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    auto* out = reinterpret_cast<QRgb*>(target.scanLine(y)) + area.left();
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y - at.y())) + (area.left() - at.x());
    // Byte by byte, which the compiler turns into vector minimums; then the
    // alpha byte is set, as the painter sets it.
    auto* outBytes = reinterpret_cast<uchar*>(out);
    const auto* inBytes = reinterpret_cast<const uchar*>(in);
    for (std::size_t i = 0; i < bytes; ++i) outBytes[i] = std::min(outBytes[i], inBytes[i]);
    for (int x = 0; x < area.width(); ++x) out[x] |= 0xFF000000u;
  }
  return true;
}

}  // namespace

Canvas::Canvas(QImage& target, std::function<void(const QRect&)> changed)
    : target_(target), changed_(std::move(changed)) {
  font_.setFamily(QStringLiteral("Arial"));
  font_.setPixelSize(13);
  font_.setStyleStrategy(QFont::PreferAntialias);
  text_.setFont(font_);
}

void Canvas::setBrushColor(TColor color) {
  brushColor_ = color;
  brushStyle_ = BrushStyle::Solid;
}

void Canvas::setBrushStyle(BrushStyle style) { brushStyle_ = style; }

void Canvas::setFontName(const QString& name) {
  if (font_.family() == name) return;
  font_.setFamily(name);
  text_.setFont(font_);
}

void Canvas::setFontSize(int points) { setFontPixelSize((points * 96 + 36) / 72); }

void Canvas::setFontPixelSize(int pixels) {
  const int size = pixels > 0 ? pixels : 1;
  if (font_.pixelSize() == size) return;
  font_.setPixelSize(size);
  text_.setFont(font_);
}

int Canvas::textWidth(const QString& text) const { return text_.advance(text); }

int Canvas::textHeight(const QString& text) const {
  Q_UNUSED(text);
  return text_.metrics().height;
}

void Canvas::textOut(int x, int y, const QString& text) {
  const TextCache::Metrics metrics = text_.metrics();
  const QRect cell(x, y, text_.advance(text), metrics.height);
  // Italic overhangs and wide glyphs may poke out of the advance box a little.
  const QRect touched = cell.adjusted(-2, 0, 4, 0);
  if (brushStyle_ == BrushStyle::Clear && fontColor_ == kBlack && touched.isValid()) {
    // Captions are written again over themselves without being erased first
    // (the score panel on every correct click, the prompt on every repaint).
    // Smoothed glyphs would grow bolder with each pass; taking the darker of
    // the screen and the glyphs drawn on white gives the same pixels however
    // often the same black text is written.
    const QImage& glyphs =
        text_.blackOnWhite(text, touched.size(), QPoint(x - touched.x(), y - touched.y() + metrics.ascent), scale());
    if (!darkenPixels(target_, touched.topLeft() * scale(), glyphs)) {
      QPainter painter(&target_);
      painter.setCompositionMode(QPainter::CompositionMode_Darken);
      painter.drawImage(touched.topLeft(), glyphs);
    }
    notify(touched);
    return;
  }
  QPainter painter(&target_);
  if (brushStyle_ == BrushStyle::Solid) painter.fillRect(cell, toQColor(brushColor_));
  painter.setPen(toQColor(fontColor_));
  text_.draw(painter, QPoint(x, y + metrics.ascent), text);
  painter.end();
  notify(touched);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  const QRect area(x1, y1, x2 - x1, y2 - y1);
  QPainter painter(&target_);
  if (brushStyle_ == BrushStyle::Solid) painter.fillRect(area, toQColor(brushColor_));
  // The outline is a band one window pixel wide along the inside of the
  // rectangle, filled, so that it covers whole image pixels at any scale.
  const QColor pen = toQColor(penColor_);
  painter.fillRect(QRect(x1, y1, area.width(), 1), pen);
  painter.fillRect(QRect(x1, y2 - 1, area.width(), 1), pen);
  painter.fillRect(QRect(x1, y1, 1, area.height()), pen);
  painter.fillRect(QRect(x2 - 1, y1, 1, area.height()), pen);
  painter.end();
  notify(area);
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  const QRect area(x1, y1, x2 - x1, y2 - y1);
  // Drawn crisp, like rectangles: a lamp redrawn over itself keeps its pixels.
  QPainter painter(&target_);
  painter.setPen(QPen(toQColor(penColor_), 1));
  if (brushStyle_ == BrushStyle::Solid)
    painter.setBrush(toQColor(brushColor_));
  else
    painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QRect(x1, y1, area.width() - 1, area.height() - 1));
  painter.end();
  notify(area);
}

void Canvas::copyRect(int dx, int dy, int w, int h, const Canvas& source, int sx, int sy, RasterOp op) {
  copyRect(dx, dy, w, h, source.image(), sx, sy, op);
}

void Canvas::copyRect(int dx, int dy, int w, int h, const QImage& source, int sx, int sy, RasterOp op) {
  if (w <= 0 || h <= 0) return;
  const int s = scale();
  const int sourceScale = qRound(source.devicePixelRatio());
  // Pictures of one scale are copied pixel for pixel; a picture of another
  // scale is enlarged or reduced by repeating or dropping pixels, never
  // blended, so that its black key stays pure black.
  if (sourceScale != s || !copyPixels(target_, dx * s, dy * s, w * s, h * s, source, sx * s, sy * s, op)) {
    QPainter painter(&target_);
    painter.setCompositionMode(compositionFor(op));
    painter.drawImage(QRect(dx, dy, w, h), source,
                      QRect(sx * sourceScale, sy * sourceScale, w * sourceScale, h * sourceScale));
    painter.end();
  }
  notify(QRect(dx, dy, w, h));
}

TColor Canvas::pixel(int x, int y) const {
  const int s = scale();
  if (x < 0 || y < 0 || !target_.valid(x * s, y * s)) return kBlack;
  return fromQRgb(target_.pixel(x * s, y * s));
}

int Canvas::scale() const { return std::max(1, qRound(target_.devicePixelRatio())); }

void Canvas::notify(const QRect& rect) {
  if (changed_) changed_(rect);
}

}  // namespace platform
