// SPDX-License-Identifier: GPL-3.0-or-later
#include "patterns/Worksheet.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/RoundOrder.h"
#include "patterns/Paper.h"
#include "platform/Color.h"

namespace patterns {

namespace {

// The page's measures, in millimetres of paper. The squares are as large as
// the page allows up to 18 mm (A4 gives 18, Letter about 17): large enough
// for a child's crayon, with room under the field for a hundred numbers.
constexpr double kLargestSquare = 18.0;
constexpr double kHeadingHeight = 9.0;
constexpr double kHeadingLetters = 7.0;
constexpr double kNameLineTop = 11.0;
constexpr double kNameLineHeight = 8.0;  // a hand's width of room to the field under it
constexpr double kNameLineLetters = 4.5;
constexpr double kBoardTop = 23.0;
constexpr double kInnerLine = 0.6;
constexpr double kOuterLine = 1.2;
// The field's numbers sit small in the top-left corner, where a crayon covers them.
constexpr double kFieldNumberLetters = 2.8;
constexpr double kFieldNumberInset = 0.9;
constexpr double kGapAboveList = 5.0;
constexpr double kListLabelHeight = 9.0;
constexpr double kListLetters = 4.5;
constexpr double kSwatchSize = 7.0;
constexpr double kSwatchFrame = 0.4;
constexpr int kListColumns = 15;
constexpr double kListRowHeight = 6.5;
constexpr double kFooterHeight = 6.0;
constexpr double kFooterLetters = 3.0;

// Light enough that colouring covers it, dark enough to survive the copier.
const QColor kFieldNumberGrey(140, 140, 140);
const QColor kFooterGrey(110, 110, 110);

int listRows(std::size_t numbers) { return std::max(1, int((numbers + kListColumns - 1) / kListColumns)); }

// Where the page's parts lie, in device pixels.
struct PageGeometry {
  double square;
  QPointF board;  // the field's top-left corner
  double listTop;
};

PageGeometry geometryFor(const Paper& mm, QSize area, std::size_t listed) {
  const double width = mm.toMillimetres(area.width());
  const double height = mm.toMillimetres(area.height());
  const double below = kGapAboveList + kListLabelHeight + listRows(listed) * kListRowHeight + kFooterHeight + 2.0;
  const double square =
      std::min({kLargestSquare, (width - kOuterLine) / 10.0, (height - kBoardTop - kOuterLine - below) / 10.0});
  const double boardLeft = (width - 10.0 * square) / 2.0;
  const double listTop = kBoardTop + 10.0 * square + kGapAboveList;
  return PageGeometry{mm(square), QPointF(mm(boardLeft), mm(kBoardTop)), mm(listTop)};
}

bool isDark(const QColor& colour) { return qGray(colour.rgb()) < 128; }

// The heading and the name line stand above the field, flush with its left edge.
void drawHeading(QPainter& painter, const Paper& mm, const PageGeometry& page, const QString& text) {
  const QFont font = letters(mm, kHeadingLetters, true);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const double width = 10.0 * page.square;
  const QString fitting = QFontMetricsF(font, painter.device()).elidedText(text, Qt::ElideRight, width);
  painter.drawText(QRectF(page.board.x(), 0, width, mm(kHeadingHeight)), Qt::AlignLeft | Qt::AlignVCenter, fitting);
}

void drawNameLine(QPainter& painter, const Paper& mm, const PageGeometry& page, const QString& text) {
  painter.setFont(letters(mm, kNameLineLetters));
  painter.setPen(Qt::black);
  painter.drawText(QRectF(page.board.x(), mm(kNameLineTop), 10.0 * page.square, mm(kNameLineHeight)),
                   Qt::AlignLeft | Qt::AlignVCenter, text);
}

// The hundred-field: white squares (or the pattern's colour, on the answer
// key), each with its number, in one closed grid of crayon-thick lines.
void drawField(QPainter& painter, const Paper& mm, const PageGeometry& page, const WorksheetPattern& pattern,
               bool filled) {
  const double square = page.square;
  const QColor colour = platform::toQColor(pattern.color);
  painter.setFont(letters(mm, kFieldNumberLetters));
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 10; ++column) {
      const QRectF cell(page.board.x() + column * square, page.board.y() + row * square, square, square);
      const bool inPattern = pattern.cells[std::size_t(core::gridIndex(core::Field{column, row}))] != 0;
      const bool coloured = filled && inPattern;
      painter.fillRect(cell, coloured ? colour : QColor(Qt::white));
      // On the key the numbers stay readable on the pattern's colour.
      painter.setPen(coloured ? (isDark(colour) ? QColor(Qt::white) : QColor(Qt::black)) : kFieldNumberGrey);
      const double inset = mm(kInnerLine / 2.0 + kFieldNumberInset);
      painter.drawText(cell.adjusted(inset, inset * 0.6, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                       QString::number(core::fieldNumber(core::Field{column, row})));
    }
  for (int line = 0; line <= 10; ++line) {
    const double thickness = mm(line == 0 || line == 10 ? kOuterLine : kInnerLine);
    const double outer = mm(kOuterLine);
    const double along = 10.0 * square + outer;
    painter.fillRect(QRectF(page.board.x() + line * square - thickness / 2.0, page.board.y() - outer / 2.0,
                            thickness, along),
                     Qt::black);
    painter.fillRect(QRectF(page.board.x() - outer / 2.0, page.board.y() + line * square - thickness / 2.0, along,
                            thickness),
                     Qt::black);
  }
}

// "Colour these fields:", the colour as a swatch (and by name where it has
// one), then the numbers in rows, in the order they are to be coloured.
void drawList(QPainter& painter, const Paper& mm, const PageGeometry& page, const WorksheetPattern& pattern,
              const std::vector<int>& numbers, const WorksheetTexts& texts) {
  const double left = page.board.x();
  const double width = 10.0 * page.square;
  const QFont font = letters(mm, kListLetters);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QFontMetricsF metrics(font, painter.device());
  const QRectF label(left, page.listTop, width, mm(kListLabelHeight));
  painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, texts.colourThese);

  const double swatchLeft = left + metrics.horizontalAdvance(texts.colourThese) + mm(4.0);
  const QRectF swatch(swatchLeft, label.center().y() - mm(kSwatchSize) / 2.0, mm(kSwatchSize), mm(kSwatchSize));
  painter.fillRect(swatch, Qt::black);
  const double frame = mm(kSwatchFrame);
  painter.fillRect(swatch.adjusted(frame, frame, -frame, -frame), platform::toQColor(pattern.color));
  if (const std::optional<core::ColorFamily> family = core::colorFamilyOf(pattern.color))
    painter.drawText(QRectF(swatch.right() + mm(2.5), label.top(), width, label.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, texts.colourNames[std::size_t(*family)]);

  const double column = width / kListColumns;
  const double rowsTop = label.bottom();
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const QRectF cell(left + double(i % kListColumns) * column,
                      rowsTop + double(i / kListColumns) * mm(kListRowHeight), column, mm(kListRowHeight));
    painter.drawText(cell, Qt::AlignCenter, QString::number(numbers[i]));
  }
}

void drawFooter(QPainter& painter, const Paper& mm, QSize area, const QString& footer) {
  painter.setFont(letters(mm, kFooterLetters));
  painter.setPen(kFooterGrey);
  painter.drawText(QRectF(0, area.height() - mm(kFooterHeight), area.width(), mm(kFooterHeight)),
                   Qt::AlignHCenter | Qt::AlignBottom, footer);
}

}  // namespace

Worksheets::Worksheets(std::vector<WorksheetPattern> patterns, const WorksheetChoice& choice, WorksheetTexts texts)
    : patterns_(std::move(patterns)), withAnswerKey_(choice.withAnswerKey), texts_(std::move(texts)) {
  for (const WorksheetPattern& pattern : patterns_)
    listed_.push_back(choice.order == NumberOrder::Ascending ? core::roundOrder(pattern.cells, true, 0).asked
                                                             : core::changingOrderOfRound(pattern.cells, choice.round));
}

int Worksheets::pageCount() const { return int(patterns_.size()) * (withAnswerKey_ ? 2 : 1); }

void Worksheets::drawPage(QPainter& painter, QSize area, int dotsPerInch, int page) const {
  const int perPattern = withAnswerKey_ ? 2 : 1;
  const std::size_t which = std::size_t(page / perPattern);
  const bool answerKey = page % perPattern == 1;
  const WorksheetPattern& pattern = patterns_[which];
  const std::vector<int>& numbers = listed_[which];
  const Paper mm(dotsPerInch);
  const PageGeometry geometry = geometryFor(mm, area, numbers.size());

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QString heading = pattern.name.isEmpty() ? (answerKey ? texts_.answerKey : texts_.heading)
                                                 : (answerKey ? texts_.answerKeyBefore : texts_.headingBefore) +
                                                       pattern.name;
  drawHeading(painter, mm, geometry, heading);
  if (!answerKey) drawNameLine(painter, mm, geometry, texts_.nameAndDate);
  drawField(painter, mm, geometry, pattern, answerKey);
  drawList(painter, mm, geometry, pattern, numbers, texts_);
  drawFooter(painter, mm, area, texts_.footer);
  painter.restore();
}

QString worksheetName(const QString& path) {
  QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  if (name.endsWith(QStringLiteral(".zrn"), Qt::CaseInsensitive)) name.chop(4);
  return name;
}

}  // namespace patterns
