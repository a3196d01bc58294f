// The hundred-field: the board is whatever the background picture shows there;
// painted squares and field numbers are drawn over it. A full redraw is composed
// in the buffer and reaches the window in one copy, so the board never flickers.

#include "core/TForm1.h"

namespace core {

namespace {

constexpr int kNumberPoints = 14;

void restoreBoard(platform::Canvas& surface, const platform::Canvas& background) {
  surface.copyRect(kBoardLeft, kBoardTop, kBoardSize, kBoardSize, background, kBoardLeft, kBoardTop);
}

// Fills the square of every set field of `grid` in PaintColor on the buffer,
// optionally with its number in gray on the square's own colour.
void composeBoard(TForm1& form, const Grid& grid, bool withNumbers) {
  platform::Canvas& buffer = form.ScreenBmp.canvas();
  restoreBoard(buffer, form.BackgroundBmp.canvas());
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 10; ++column) {
      const Field field{column, row};
      if (!grid[std::size_t(gridIndex(field))]) continue;
      buffer.setBrushColor(form.PaintColor);
      buffer.rectangle(squareLeft(column), squareTop(row), squareLeft(column) + kSquareSize,
                       squareTop(row) + kSquareSize);
      if (withNumbers) form.DrawNumber(std::uint8_t(fieldNumber(field)), core::clGray);
    }
  // The copy also replaces the numbers DrawNumber wrote on the window meanwhile.
  form.Canvas().copyRect(kBoardLeft, kBoardTop, kBoardSize, kBoardSize, buffer, kBoardLeft, kBoardTop);
}

}  // namespace

void TForm1::ClearFieldArea() {
  restoreBoard(ScreenBmp.canvas(), BackgroundBmp.canvas());
  restoreBoard(Canvas(), BackgroundBmp.canvas());
}

void TForm1::DrawNumber(std::uint8_t number, core::TColor color) {
  ScreenBmp.canvas().setFontSize(kNumberPoints);
  Canvas().setFontSize(kNumberPoints);
  Canvas().setFontColor(color);
  ScreenBmp.canvas().setFontColor(color);
  // Face and brush are inherited: the text sits on the square's colour after a
  // painted square, and on nothing after a text routine's clear brush. A number
  // off the board has no place to go.
  if (number >= 1 && number <= 100) {
    const QString text = QString::number(int(number));
    ScreenBmp.canvas().textOut(numberLeft(number), numberTop(number), text);
    Canvas().textOut(numberLeft(number), numberTop(number), text);
  }
  // Every other text routine relies on black letters.
  Canvas().setFontColor(core::clBlack);
  ScreenBmp.canvas().setFontColor(core::clBlack);
}

void TForm1::DrawPainted() { composeBoard(*this, Painted, true); }

void TForm1::DrawPattern() { composeBoard(*this, Pattern, false); }

void TForm1::RevealHints() {
  HintsShown = 1;
  Canvas().setFontColor(core::clSilver);
  ScreenBmp.canvas().setFontColor(core::clSilver);
  // Size 14 and the clear brushes are left by the red number and the message
  // box drawn just before, so the hints show over squares and board alike.
  for (int n = 1; n <= int(Target); ++n) {
    const QString text = QString::number(n);
    ScreenBmp.canvas().textOut(numberLeft(n), numberTop(n), text);
    Canvas().textOut(numberLeft(n), numberTop(n), text);
  }
  // The wanted number stands out in green among the hints.
  DrawNumber(Target, core::clGreen);
}

}  // namespace core
