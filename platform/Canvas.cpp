#include "platform/Canvas.h"

#include <QFontMetrics>
#include <QPainter>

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

}  // namespace

Canvas::Canvas(QImage& target, std::function<void(const QRect&)> changed)
    : target_(target), changed_(std::move(changed)) {
  font_.setFamily(QStringLiteral("Arial"));
  font_.setPixelSize(13);
  font_.setStyleStrategy(QFont::PreferAntialias);
}

void Canvas::setBrushColor(TColor color) {
  brushColor_ = color;
  brushStyle_ = BrushStyle::Solid;
}

void Canvas::setBrushStyle(BrushStyle style) { brushStyle_ = style; }

void Canvas::setFontName(const QString& name) { font_.setFamily(name); }

void Canvas::setFontSize(int points) { setFontPixelSize((points * 96 + 36) / 72); }

void Canvas::setFontPixelSize(int pixels) { font_.setPixelSize(pixels > 0 ? pixels : 1); }

int Canvas::textWidth(const QString& text) const {
  return QFontMetrics(font_).horizontalAdvance(text);
}

int Canvas::textHeight(const QString& text) const {
  Q_UNUSED(text);
  return QFontMetrics(font_).height();
}

void Canvas::textOut(int x, int y, const QString& text) {
  const QFontMetrics metrics(font_);
  const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
  // Italic overhangs and wide glyphs may poke out of the advance box a little.
  const QRect touched = cell.adjusted(-2, 0, 4, 0);
  QPainter painter(&target_);
  if (brushStyle_ == BrushStyle::Solid) {
    painter.fillRect(cell, toQColor(brushColor_));
  } else if (fontColor_ == clBlack && touched.isValid()) {
    // Captions are written again over themselves without being erased first
    // (the score panel on every correct click, the prompt on every repaint).
    // Smoothed glyphs would grow bolder with each pass; taking the darker of
    // the screen and the glyphs drawn on white gives the same pixels however
    // often the same black text is written.
    QImage glyphs(touched.size(), QImage::Format_RGB32);
    glyphs.fill(Qt::white);
    QPainter onWhite(&glyphs);
    onWhite.setFont(font_);
    onWhite.setPen(Qt::black);
    onWhite.drawText(x - touched.x(), y - touched.y() + metrics.ascent(), text);
    onWhite.end();
    painter.setCompositionMode(QPainter::CompositionMode_Darken);
    painter.drawImage(touched.topLeft(), glyphs);
    painter.end();
    notify(touched);
    return;
  }
  painter.setFont(font_);
  painter.setPen(toQColor(fontColor_));
  painter.drawText(x, y + metrics.ascent(), text);
  painter.end();
  notify(touched);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  const QRect area(x1, y1, x2 - x1, y2 - y1);
  QPainter painter(&target_);
  if (brushStyle_ == BrushStyle::Solid) painter.fillRect(area, toQColor(brushColor_));
  painter.setPen(QPen(toQColor(penColor_), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(x1, y1, area.width() - 1, area.height() - 1);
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
  QPainter painter(&target_);
  painter.setCompositionMode(compositionFor(op));
  painter.drawImage(QPoint(dx, dy), source, QRect(sx, sy, w, h));
  painter.end();
  notify(QRect(dx, dy, w, h));
}

TColor Canvas::pixel(int x, int y) const {
  if (!target_.valid(x, y)) return clBlack;
  return fromQRgb(target_.pixel(x, y));
}

void Canvas::notify(const QRect& rect) {
  if (changed_) changed_(rect);
}

}  // namespace platform
