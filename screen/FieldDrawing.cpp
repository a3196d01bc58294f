// SPDX-License-Identifier: GPL-3.0-or-later
// The hundred-field: the board is whatever the background picture shows there;
// painted squares and field numbers are drawn over it. A full redraw is composed
// in the buffer and reaches the window in one copy, so the board never flickers.

#include "screen/Screen.h"

namespace screen {

namespace {

constexpr int kNumberPoints = 14;

void restoreBoard(platform::Canvas& surface, const platform::Canvas& background) {
  surface.copyRect(core::kBoardLeft, core::kBoardTop, core::kBoardSize, core::kBoardSize, background, core::kBoardLeft,
                   core::kBoardTop);
}

}  // namespace

// Fills the square of every set field of `grid` in PaintColor on the buffer,
// optionally with its number in gray on the square's own colour.
void Screen::composeBoard(const core::Grid& grid, bool withNumbers) {
  platform::Canvas& buffer = pictures_.ScreenBmp.canvas();
  restoreBoard(buffer, pictures_.BackgroundBmp.canvas());
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 10; ++column) {
      const core::Field field{column, row};
      if (!grid[std::size_t(core::gridIndex(field))]) continue;
      buffer.setBrushColor(game_.PaintColor);
      buffer.rectangle(core::squareLeft(column), core::squareTop(row), core::squareLeft(column) + core::kSquareSize,
                       core::squareTop(row) + core::kSquareSize);
      if (withNumbers) DrawNumber(std::uint8_t(core::fieldNumber(field)), core::clGray);
    }
  // The copy also replaces the numbers DrawNumber wrote on the window meanwhile.
  Canvas().copyRect(core::kBoardLeft, core::kBoardTop, core::kBoardSize, core::kBoardSize, buffer, core::kBoardLeft,
                    core::kBoardTop);
}

QImage Screen::BoardInBuffer() const {
  const int s = pictures_.ScreenBmp.scale();
  return pictures_.ScreenBmp.image().copy(core::kBoardLeft * s, core::kBoardTop * s, core::kBoardSize * s,
                                          core::kBoardSize * s);
}

void Screen::PutBoardInBuffer(const QImage& board) {
  pictures_.ScreenBmp.canvas().copyRect(core::kBoardLeft, core::kBoardTop, core::kBoardSize, core::kBoardSize, board, 0,
                                        0);
}

void Screen::ClearFieldArea() {
  onBufferAndWindow([&](platform::Canvas& surface) { restoreBoard(surface, pictures_.BackgroundBmp.canvas()); });
}

void Screen::DrawNumber(std::uint8_t number, core::TColor color) {
  pictures_.ScreenBmp.canvas().setFontSize(kNumberPoints);
  Canvas().setFontSize(kNumberPoints);
  Canvas().setFontColor(color);
  pictures_.ScreenBmp.canvas().setFontColor(color);
  // Face and brush are inherited: the text sits on the square's colour after a
  // painted square, and on nothing after a text routine's clear brush. A number
  // off the board has no place to go.
  if (number >= 1 && number <= 100) {
    const QString text = QString::number(int(number));
    pictures_.ScreenBmp.canvas().textOut(core::numberLeft(number), core::numberTop(number), text);
    Canvas().textOut(core::numberLeft(number), core::numberTop(number), text);
  }
  // Every other text routine relies on black letters.
  Canvas().setFontColor(core::clBlack);
  pictures_.ScreenBmp.canvas().setFontColor(core::clBlack);
}

void Screen::DrawPainted() { composeBoard(game_.Painted, true); }

void Screen::DrawPattern() { composeBoard(game_.Pattern, false); }

void Screen::RevealHints() {
  Canvas().setFontColor(core::clSilver);
  pictures_.ScreenBmp.canvas().setFontColor(core::clSilver);
  // Size 14 and the clear brushes are left by the red number and the message
  // box drawn just before, so the hints show over squares and board alike.
  for (int n = 1; n <= int(game_.Target); ++n) {
    const QString text = QString::number(n);
    pictures_.ScreenBmp.canvas().textOut(core::numberLeft(n), core::numberTop(n), text);
    Canvas().textOut(core::numberLeft(n), core::numberTop(n), text);
  }
  // The wanted number stands out in green among the hints.
  DrawNumber(game_.Target, core::clGreen);
}

// The square is drawn on the window only; the buffer takes exactly those
// pixels from it, so that a repaint from the buffer shows the same square.
void Screen::PaintField(core::Field field) {
  platform::Canvas& window = Canvas();
  window.setBrushColor(game_.PaintColor);
  const int left = core::squareLeft(field.column);
  const int top = core::squareTop(field.row);
  window.rectangle(left, top, left + core::kSquareSize, top + core::kSquareSize);
  pictures_.ScreenBmp.canvas().copyRect(left, top, core::kSquareSize, core::kSquareSize, window, left, top);
}

// The square is drawn into the buffer and the window takes exactly its pixels.
void Screen::DrawDesignField(core::Field field, bool painted) {
  platform::Canvas& buffer = pictures_.ScreenBmp.canvas();
  buffer.setBrushColor(game_.PaintColor);
  buffer.setBrushStyle(platform::BrushStyle::Solid);
  const int x = core::squareLeft(field.column);
  const int y = core::squareTop(field.row);
  if (painted)
    buffer.rectangle(x, y, x + core::kSquareSize, y + core::kSquareSize);  // outlined by the default black pen
  else
    buffer.copyRect(x, y, core::kSquareSize, core::kSquareSize, pictures_.BackgroundBmp.canvas(), x, y);
  Canvas().copyRect(x, y, core::kSquareSize, core::kSquareSize, buffer, x, y);
}

}  // namespace screen
