// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What text drawing can remember between calls: the game writes the same few
// captions again and again (the score panel on every correct click, the
// prompt on every repaint), and shaping a text with its font costs more than
// drawing it. Entries are kept per font face and pixel size (all a Canvas
// ever changes of its font) and text, so a remembered result is exactly what
// a fresh computation would give. Bounded: rendered captions are forgotten
// when they grow past their budget, widths past their count.

#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>
#include <memory>

#include "platform/OutlineFont.h"

class QPainter;

namespace platform {

class TextCache {
 public:
  struct Metrics {
    int ascent = 0;
    int height = 0;
  };

  // The font the following calls are about.
  void setFont(const QFont& font);

  Metrics metrics();
  int advance(const QString& text);
  // `text` in black on white in an image of `size`, with the text's origin
  // (left end of its baseline) at `origin`, both in window pixels; the image
  // is made at `scale` (its device pixel ratio). Valid until the next call.
  const QImage& blackOnWhite(const QString& text, QSize size, QPoint origin, int scale = 1);
  // `text` in the painter's pen colour with the left end of its baseline at
  // `origin`. Text larger than Qt's glyph cache takes (the announced number)
  // is filled from the font's unhinted outlines (platform/OutlineFont.h).
  void draw(QPainter& painter, QPoint origin, const QString& text);

 private:
  struct Rendered {
    QImage image;
    QPoint origin;
  };
  struct FontEntry {
    QFont font;
    bool metricsKnown = false;
    Metrics metrics;
    QHash<QString, int> advances;
    QHash<QString, Rendered> rendered;
    std::shared_ptr<OutlineFont> outlines;  // made when first needed
  };

  static constexpr int kMaxAdvancesPerFont = 512;
  // Captions and lines of 13 and 19 pixels fit; the big number of the target
  // panel (96 pixels, a different one after every click) is drawn afresh.
  static constexpr qsizetype kMaxRenderedImageBytes = 32 * 1024;
  static constexpr qsizetype kMaxRenderedBytes = 256 * 1024;

  QHash<QString, FontEntry> fonts_;  // by face and pixel size
  FontEntry* current_ = nullptr;
  qsizetype renderedBytes_ = 0;
  QImage uncached_;  // the last rendering too large to keep
};

}  // namespace platform
