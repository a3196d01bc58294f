// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speed/TextCache.h"

#include <QFontMetrics>
#include <QPainter>

namespace platform {

namespace {

// The largest text, in device pixels, that Qt's raster engine draws from its
// glyph cache; larger text it draws from hinted outlines.
constexpr int kLargestCachedGlyph = 64;

}  // namespace

// Has to run before any other method, since they all dereference current_, which starts out null.
// A known key keeps its entry, with the metrics, widths and images gathered so far.
void TextCache::setFont(const QFont& font) {
  const QString id = font.family() + QLatin1Char('/') + QString::number(font.pixelSize());
  auto entry = fonts_.find(id);
  if (entry == fonts_.end()) {
    entry = fonts_.insert(id, FontEntry{});
    entry->font = font;
  }
  current_ = &*entry;  // QHash keeps its values in place until they are removed
}

TextCache::Metrics TextCache::metrics() {
  FontEntry& entry = *current_;
  if (!entry.metricsKnown) {
    const QFontMetrics fontMetrics(entry.font);
    entry.metrics = {fontMetrics.ascent(), fontMetrics.height()};
    entry.metricsKnown = true;
  }
  return entry.metrics;
}

int TextCache::advance(const QString& text) {
  FontEntry& entry = *current_;
  const auto known = entry.advances.constFind(text);
  if (known != entry.advances.constEnd()) return *known;
  // A full table is emptied as a whole, so the 513th new text leaves just its own width behind.
  if (entry.advances.size() >= kMaxAdvancesPerFont) entry.advances.clear();
  const int width = QFontMetrics(entry.font).horizontalAdvance(text);
  entry.advances.insert(text, width);
  return width;
}

const QImage& TextCache::blackOnWhite(const QString& text, QSize size, QPoint origin, int scale) {
  FontEntry& entry = *current_;
  const auto known = entry.rendered.constFind(text);
  // One image is kept per text. The same text asked for with another size, origin or scale misses
  // here, and its new image replaces the old one.
  if (known != entry.rendered.constEnd() && known->image.size() == size * scale && known->origin == origin &&
      known->image.devicePixelRatio() == scale)
    return known->image;
  QImage glyphs(size * scale, QImage::Format_RGB32);
  // Set before painting, so that origin and font size stay in window pixels and draw() can read
  // the ratio back.
  glyphs.setDevicePixelRatio(scale);
  glyphs.fill(Qt::white);
  QPainter onWhite(&glyphs);
  onWhite.setPen(Qt::black);
  draw(onWhite, origin, text);
  // Ended before the image is stored, as copying a QImage that is still being painted on costs a
  // deep copy.
  onWhite.end();
  // At 4 bytes a pixel the limit is 8192 pixels: 100 x 40 is kept, 165 x 100 goes to uncached_.
  if (glyphs.sizeInBytes() > kMaxRenderedImageBytes) {
    uncached_ = glyphs;
    return uncached_;
  }
  if (renderedBytes_ + glyphs.sizeInBytes() > kMaxRenderedBytes) {
    // The budget is shared by all fonts, so the images of every font go, not just the current
    // one's.
    for (FontEntry& font : fonts_) font.rendered.clear();
    renderedBytes_ = 0;
  }
  renderedBytes_ += glyphs.sizeInBytes();
  return entry.rendered.insert(text, Rendered{glyphs, origin})->image;
}

void TextCache::draw(QPainter& painter, QPoint origin, const QString& text) {
  FontEntry& entry = *current_;
  const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  // Measured in device pixels: a 40-pixel font counts as 80 at ratio 2 and takes the outlines, but
  // at ratio 1 it is drawn as ordinary text.
  if (entry.font.pixelSize() * ratio >= kLargestCachedGlyph) {
    if (!entry.outlines) entry.outlines = std::make_shared<OutlineFont>(entry.font);
    if (entry.outlines->valid()) {
      painter.save();
      painter.setRenderHint(QPainter::Antialiasing);
      painter.fillPath(entry.outlines->path(text, origin), painter.pen().color());
      painter.restore();
      return;
    }
  }
  painter.setFont(entry.font);
  painter.drawText(origin, text);
}

}  // namespace platform
