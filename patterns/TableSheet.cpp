// SPDX-License-Identifier: GPL-3.0-or-later
#include "patterns/TableSheet.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QTextStream>
#include <algorithm>
#include <cmath>

#include "patterns/Paper.h"

namespace patterns {

namespace {

// The page's measures, in millimetres of paper: letters a teacher reads at
// arm's length, rows that a ruler can follow.
constexpr double kTitleLetters = 7.0;
constexpr double kTitleLine = 11.0;
constexpr double kLeadLetters = 4.0;
constexpr double kLeadLine = 6.0;
constexpr double kGapAboveTable = 6.0;
constexpr double kHeadingLetters = 5.0;
constexpr double kHeadingLine = 8.0;
constexpr double kCellLetters = 3.7;
constexpr double kRowHeight = 5.6;
constexpr double kColumnGap = 6.0;
// Kept free on both sides of a cell: columnWidths() adds it twice to each column and row() takes
// it off again before placing the text.
constexpr double kCellInset = 1.5;
constexpr double kRuleWidth = 0.3;
constexpr double kNoteLetters = 3.2;
constexpr double kNoteLine = 5.0;
constexpr double kFooterLetters = 3.0;
constexpr double kFooterLine = 6.0;

const QColor kInk(20, 20, 20);
const QColor kGrey(100, 100, 100);
const QColor kStripe(236, 240, 247);  // every other row, for the eye to keep its line
const QColor kTitleBlue(25, 80, 160);

// Lays the sheet out from the top of the page down; draws it too, unless it
// is only measuring how tall the sheet is.
class SheetLayout {
 public:
  // The painter is needed even when only measuring, because columnWidths() takes its font metrics
  // from the painter's device. The width is in device pixels, not millimetres.
  SheetLayout(QPainter& painter, const Paper& mm, double width, bool drawing)
      : painter_(painter), mm_(mm), width_(width), drawing_(drawing) {}

  double height() const { return y_; }

  // The position moves down by the same amount whether or not anything is drawn, so the measuring
  // pass and the drawing pass agree. Text too wide for the page is cut with an ellipsis instead of
  // wrapped, so one call takes exactly one line height whatever the text.
  void line(const QString& text, double letterHeight, double lineHeight, const QColor& colour, bool bold = false) {
    if (drawing_) {
      painter_.setFont(letters(mm_, letterHeight, bold));
      painter_.setPen(colour);
      const QFontMetricsF metrics(painter_.font(), painter_.device());
      painter_.drawText(QRectF(0, y_, width_, mm_(lineHeight)), Qt::AlignLeft | Qt::AlignVCenter,
                        metrics.elidedText(text, Qt::ElideRight, width_));
    }
    y_ += mm_(lineHeight);
  }

  void gap(double millimetres) { y_ += mm_(millimetres); }

  void table(const SheetTable& table) {
    gap(kGapAboveTable);
    line(table.heading, kHeadingLetters, kHeadingLine, kTitleBlue, true);
    // Without rows the column headings and the rule are left out too, and the replacement line
    // takes its height even if its text is empty. The note still follows.
    if (table.rows.empty()) {
      line(table.whenEmpty, kCellLetters, kRowHeight, kGrey);
    } else {
      const std::vector<double> widths = columnWidths(table);
      if (!table.columns.isEmpty()) {
        row(table.columns, widths, table.leftAligned, true);
        rule();
      }
      for (std::size_t i = 0; i < table.rows.size(); ++i) {
        // The stripe goes down before row() writes over it; the other way round it would cover the
        // text. Counting starts at 0, so the second, fourth and sixth rows are striped.
        if (drawing_ && i % 2 == 1) painter_.fillRect(QRectF(0, y_, width_, mm_(kRowHeight)), kStripe);
        row(table.rows[i], widths, table.leftAligned, false);
      }
    }
    if (!table.note.isEmpty()) line(table.note, kNoteLetters, kNoteLine, kGrey);
  }

 private:
  // Each column as wide as its widest cell; when the columns are wider than
  // the page together, the first one (the patterns' names) gives way.
  std::vector<double> columnWidths(const SheetTable& table) const {
    // Headings are measured in bold and cells in plain letters, as row() draws them; measured in
    // plain, a bold heading could be wider than its column and lose its end.
    const QFontMetricsF plain(letters(mm_, kCellLetters), painter_.device());
    const QFontMetricsF bold(letters(mm_, kCellLetters, true), painter_.device());
    std::vector<double> widths;
    const auto widen = [&widths](std::size_t column, double width) {
      // A row may have more cells than there are headings, or there may be no headings at all, so
      // the list grows with the widest row.
      if (widths.size() <= column) widths.resize(column + 1, 0.0);
      widths[column] = std::max(widths[column], width);
    };
    for (qsizetype c = 0; c < table.columns.size(); ++c) widen(std::size_t(c), bold.horizontalAdvance(table.columns[c]));
    for (const QStringList& cells : table.rows)
      for (qsizetype c = 0; c < cells.size(); ++c) widen(std::size_t(c), plain.horizontalAdvance(cells[c]));
    for (double& width : widths) width += 2 * mm_(kCellInset);
    double total = mm_(kColumnGap) * double(widths.size() - 1);
    for (double width : widths) total += width;
    // With 180 mm of page and columns of 200 mm together, a first column of 70 mm becomes 50 mm,
    // and row() shortens its texts to fit. It is not made narrower than 15 mm. If every row is
    // without cells there is no first column, and the size minus one above has wrapped round to a
    // huge total, so the check for empty must stay.
    if (total > width_ && !widths.empty()) widths[0] = std::max(mm_(15.0), widths[0] - (total - width_));
    return widths;
  }

  void row(const QStringList& cells, const std::vector<double>& widths, int leftAligned, bool bold) {
    if (drawing_) {
      painter_.setFont(letters(mm_, kCellLetters, bold));
      painter_.setPen(kInk);
      const QFontMetricsF metrics(painter_.font(), painter_.device());
      double x = 0;
      for (qsizetype c = 0; c < cells.size() && std::size_t(c) < widths.size(); ++c) {
        const double width = widths[std::size_t(c)];
        const QRectF cell(x + mm_(kCellInset), y_, width - 2 * mm_(kCellInset), mm_(kRowHeight));
        const Qt::Alignment across = c < leftAligned ? Qt::AlignLeft : Qt::AlignRight;
        painter_.drawText(cell, across | Qt::AlignVCenter, metrics.elidedText(cells[c], Qt::ElideRight, cell.width()));
        x += width + mm_(kColumnGap);
      }
    }
    y_ += mm_(kRowHeight);
  }

  void rule() {
    // The rule lies within the bottom edge of the heading row just placed and does not move the
    // position, so it adds nothing to the measured height.
    if (drawing_) painter_.fillRect(QRectF(0, y_ - mm_(kRuleWidth), width_, mm_(kRuleWidth)), kGrey);
  }

  QPainter& painter_;
  Paper mm_;
  double width_;
  bool drawing_;
  // Top of the next free line in device pixels; it only grows, and at the end it is the height
  // used.
  double y_ = 0;
};

// One pass over the whole sheet, used for measuring and for drawing alike. The returned height
// includes the footer's line, which is not drawn here, so that the tables leave room for it.
double layOut(QPainter& painter, const Paper& mm, double width, bool drawing, const TableSheet& sheet) {
  SheetLayout layout(painter, mm, width, drawing);
  layout.line(sheet.title, kTitleLetters, kTitleLine, kTitleBlue, true);
  for (const QString& lead : sheet.lead) layout.line(lead, kLeadLetters, kLeadLine, kInk);
  for (const SheetTable& table : sheet.tables) layout.table(table);
  return layout.height() + mm(kFooterLine);
}

// Columns of text lined up: the words left, the numbers right.
QString textRow(const QStringList& cells, const std::vector<qsizetype>& widths, int leftAligned) {
  QString text;
  for (qsizetype c = 0; c < cells.size(); ++c) {
    if (c > 0) text += QStringLiteral("   ");
    // There must be a width for each cell; tableSheetText() ensures this by widening over the
    // headings and all rows first.
    const qsizetype width = widths[std::size_t(c)];
    text += c < leftAligned ? cells[c].leftJustified(width) : cells[c].rightJustified(width);
  }
  while (text.endsWith(QLatin1Char(' '))) text.chop(1);
  return text;
}

}  // namespace

// Works in two passes: the first measures the sheet at full size, the second draws it at a scale
// that fits. The painter's font and pen are restored afterwards.
void drawTableSheet(QPainter& painter, QSize area, int dotsPerInch, const TableSheet& sheet) {
  const double width = area.width();
  const double height = layOut(painter, Paper(dotsPerInch), width, false, sheet);
  // Letters are whole pixels, so a sheet made smaller may come out a little
  // taller than its scale says: a few per cent are kept in hand.
  const double shrink = height > area.height() ? 0.97 * area.height() / height : 1.0;
  // Shrinking acts through the resolution: a sheet 1250 pixels tall on an area of 1000 gives 0.97
  // * 1000 / 1250 = 0.776, so 300 dpi is treated as 232.8. Letters, rows and gaps shrink together,
  // while the width stays that of the full page.
  const Paper mm(dotsPerInch * shrink);
  painter.save();
  layOut(painter, mm, width, true, sheet);
  painter.setFont(letters(mm, kFooterLetters));
  painter.setPen(kGrey);
  // Placed from the bottom of the page, not after the last table, so a short sheet has its footer
  // at the foot as well.
  painter.drawText(QRectF(0, area.height() - mm(kFooterLine), width, mm(kFooterLine)),
                   Qt::AlignHCenter | Qt::AlignBottom, sheet.footer);
  painter.restore();
}

QString tableSheetText(const TableSheet& sheet) {
  QString text;
  QTextStream out(&text);
  out << sheet.title << '\n' << QString(sheet.title.size(), QLatin1Char('=')) << '\n';
  for (const QString& lead : sheet.lead) out << lead << '\n';
  for (const SheetTable& table : sheet.tables) {
    out << '\n' << table.heading << '\n' << QString(table.heading.size(), QLatin1Char('-')) << '\n';
    if (table.rows.empty()) {
      out << table.whenEmpty << '\n';
    } else {
      // Widths count characters here, not pixels, so the columns line up only in a fixed-width
      // font.
      std::vector<qsizetype> widths(std::size_t(table.columns.size()), 0);
      const auto widen = [&widths](const QStringList& cells) {
        if (widths.size() < std::size_t(cells.size())) widths.resize(std::size_t(cells.size()), 0);
        for (qsizetype c = 0; c < cells.size(); ++c) widths[std::size_t(c)] = std::max(widths[std::size_t(c)], cells[c].size());
      };
      widen(table.columns);
      for (const QStringList& cells : table.rows) widen(cells);
      if (!table.columns.isEmpty()) out << textRow(table.columns, widths, table.leftAligned) << '\n';
      for (const QStringList& cells : table.rows) out << textRow(cells, widths, table.leftAligned) << '\n';
    }
    if (!table.note.isEmpty()) out << table.note << '\n';
  }
  out.flush();
  return text;
}

}  // namespace patterns
