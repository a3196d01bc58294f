// SPDX-License-Identifier: GPL-3.0-or-later
// "Drucken": one page with a dated heading and the hundred-field as framed
// squares, painted fields in the pattern's colour. No field numbers.

#include "patterns/Printing.h"

#include <QDate>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/Color.h"

namespace patterns {

namespace {

// The page mirrors the window: every place is a window place times s, in
// device pixels from the printable area's top-left corner. The board's
// squares take the whole cell of each field, frame included.
constexpr int kHeadingLeft = 130;
constexpr int kHeadingTop = 10;
constexpr int kHeadingPoints = 14;

// Teachers date their worksheets in full: "05.12.2026", whatever the system's locale says.
QString heading(const QString& title) { return title + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

void printHeading(QPainter& page, int s, const QString& title) {
  QFont font(QStringLiteral("Arial"));
  // Points, not pixels: the heading has the same size on paper on every printer.
  font.setPointSize(kHeadingPoints);
  page.setFont(font);
  const QFontMetrics metrics(font, page.device());
  const QString text = heading(title);
  const int x = kHeadingLeft * s;
  const int y = kHeadingTop * s;
  page.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), Qt::white);
  page.setPen(Qt::black);
  page.drawText(x, y + metrics.ascent(), text);
}

// Each square runs from its left/top to the next square's, so the hundred form
// one closed grid. The frame lies inside each square and grows with the page's
// scale: a single device pixel is a line too fine to see on a 600 dpi printer.
int frameWidth(int s) { return std::max(1, s / 2); }

void printSquare(QPainter& page, int left, int top, int size, int frame, const QColor& fill) {
  if (size <= 0) return;
  page.fillRect(QRect(left, top, size, size), Qt::black);
  const int inner = size - 2 * frame;
  if (inner > 0) page.fillRect(QRect(left + frame, top + frame, inner, inner), fill);
}

}  // namespace

void printBoard(const core::GameVariables& game, platform::Printer& printer, const Page& page) {
  printer.beginDoc();
  QPainter& sheet = printer.canvas();
  const int s = printer.pageWidth() / page.windowWidth;
  printHeading(sheet, s, page.headingTitle);
  // The designer prints the pattern being drawn; after a round the painted board.
  const core::Grid& board = game.GameState == core::gsDesign ? game.Pattern : game.Painted;
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) {
      const bool filled = board[std::size_t(core::gridIndex(core::Field{c, r}))] != 0;
      printSquare(sheet, (core::kBoardLeft + core::kCellSize * c) * s, (core::kBoardTop + core::kCellSize * r) * s,
                  core::kCellSize * s, frameWidth(s), filled ? platform::toQColor(game.PaintColor) : QColor(Qt::white));
    }
  printer.endDoc();
}

}  // namespace patterns
