// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/screen/ScreenFixture.h"

using namespace core;
using core::rgb;
using core::TColor;
using screen_testing::countColour;
using screen_testing::sameArea;

namespace {

// Only the tests here use this colour for painted fields, so that a square's fill can't be
// mistaken for the gray, silver, red or green of a number.
constexpr TColor kOrange = rgb(255, 140, 0);
const QRect kBoard(340, 60, 400, 400);

// The 19 x 19 pixels where a field's number is written.
QRect numberBox(int n) { return QRect(numberLeft(n), numberTop(n), 24, 19); }
// The square of a field without its outline.
QRect squareInside(int n) {
  // Moves in one pixel from each edge, so the corner one pixel up and left of the result lies on
  // the outline.
  const Field f = fieldOfNumber(n);
  return QRect(squareLeft(f.column) + 1, squareTop(f.row) + 1, kSquareSize - 2, kSquareSize - 2);
}

// Each test sets up the game's state or a surface, calls one drawing method of the screen and then
// compares the buffer and the window with the untouched background.
class FieldDrawing : public screen_testing::ScreenFixture {
 protected:
  TColor at(const QImage& image, int x, int y) { return platform::fromQRgb(image.pixel(x, y)); }
};

// The close checks read only the buffer. The comparison of the whole board at the end carries them
// over to the window.
TEST_F(FieldDrawing, PaintedSquaresGetTheirColourAndAGrayNumberAndTheWindowFollows) {
  form().game().PaintColor = kOrange;
  form().game().Painted[gridIndex(fieldOfNumber(1))] = 1;
  // Written as a bare index to pin down the order of the grid, which runs down the columns. If
  // rows and columns were swapped, field 2 would be painted instead, and fields 1 and 100 could
  // not reveal it, since they lie on the diagonal.
  form().game().Painted[1] = 1;  // grid index 1 is column 0, row 1: field 11
  form().game().Painted[gridIndex(fieldOfNumber(100))] = 1;

  form().screen().DrawPainted();

  for (int n : {1, 11, 100}) {
    const QRect inside = squareInside(n);
    // Below the number the square shows only its fill.
    EXPECT_EQ(at(buffer(), inside.left() + 2, inside.bottom() - 2), kOrange) << n;
    EXPECT_EQ(at(buffer(), inside.left() - 1, inside.top() - 1), core::clBlack) << n;
    EXPECT_GT(countColour(buffer(), numberBox(n), core::clGray), 0) << n;
  }
  // Direct neighbours of the painted fields, which must stay bare.
  for (int n : {2, 12, 99}) EXPECT_TRUE(sameArea(buffer(), background(), squareInside(n))) << n;
  EXPECT_TRUE(sameArea(buffer(), window(), kBoard));
}

TEST_F(FieldDrawing, AnEmptyGridShowsTheBareBoardOnBothSurfaces) {
  form().game().PaintColor = kOrange;
  // Something has to be drawn first, or a drawing that fails to erase old squares would pass as
  // well.
  form().game().Painted[gridIndex(fieldOfNumber(55))] = 1;
  form().screen().DrawPainted();
  form().game().ClearPainted();

  form().screen().DrawPainted();

  EXPECT_TRUE(sameArea(buffer(), background(), kBoard));
  EXPECT_TRUE(sameArea(window(), background(), kBoard));
}

TEST_F(FieldDrawing, ThePatternIsDrawnWithoutNumbers) {
  form().game().PaintColor = kOrange;
  form().game().Pattern[gridIndex(fieldOfNumber(23))] = 1;
  form().game().Painted[gridIndex(fieldOfNumber(24))] = 1;  // not read by the pattern drawing

  form().screen().DrawPattern();

  // Every pixel inside the outline must be orange, so a single pixel of a number would make the
  // count too small.
  EXPECT_EQ(countColour(buffer(), squareInside(23), kOrange), squareInside(23).width() * squareInside(23).height());
  EXPECT_TRUE(sameArea(buffer(), background(), squareInside(24)));
  EXPECT_TRUE(sameArea(buffer(), window(), kBoard));
}

TEST_F(FieldDrawing, ClearingTheFieldAreaRestoresTheBackgroundOnBothSurfaces) {
  // The red reaches ten pixels beyond kBoard on each side: 330 to 750 across, against 340 to 740.
  // The pixel at 335, 55 checked at the end lies in that margin.
  form().screen().DrawOnBufferAndWindow([](platform::Canvas& surface) {
    surface.setBrushColor(core::clRed);
    surface.rectangle(330, 50, 750, 470);
  });
  form().screen().ClearFieldArea();
  EXPECT_TRUE(sameArea(buffer(), background(), kBoard));
  EXPECT_TRUE(sameArea(window(), background(), kBoard));
  // Only the field area: the red frame around it stays.
  EXPECT_EQ(at(buffer(), 335, 55), core::clRed);
}

class NumberColours : public FieldDrawing, public testing::WithParamInterface<TColor> {};

TEST_P(NumberColours, ANumberIsWrittenInItsColourAndTheNextTextIsBlackAgain) {
  const TColor colour = GetParam();
  form().screen().DrawOnBufferAndWindow(
      [](platform::Canvas& surface) { surface.setBrushStyle(platform::BrushStyle::Clear); });

  form().screen().DrawNumber(23, colour);

  for (const QImage* surface : {&buffer(), &window()}) {
    EXPECT_GT(countColour(*surface, numberBox(23), colour), 0);
    // Nothing outside the number's place.
    EXPECT_TRUE(sameArea(*surface, background(), QRect(340, 60, 80, 80)));
  }
  // A caption written next comes out black, not in the number's colour.
  const QRect caption(100, 100, 60, 19);
  // The caption lies left of the board, away from field 23, so the number's colour could only get
  // in there through the caption itself.
  form().screen().DrawCaption(caption.x(), caption.y(), QStringLiteral("Sound"));
  for (const QImage* surface : {&buffer(), &window()}) {
    EXPECT_GT(countColour(*surface, caption, core::clBlack), 0);
    EXPECT_EQ(countColour(*surface, caption, colour), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Colours, NumberColours, testing::Values(core::clRed, core::clGreen, core::clGray));

TEST_F(FieldDrawing, HintsWriteEveryNumberUpToTheWantedOneInSilverAndTheWantedOneInGreen) {
  form().game().PaintColor = kOrange;
  // A painted field already carries a gray number; the hints must write their silver on it too.
  form().game().Painted[gridIndex(fieldOfNumber(2))] = 1;
  form().screen().DrawPainted();
  // As after a wrong click: the message box left clear brushes, the red number size 14.
  form().screen().ShowMessageBox(QStringLiteral("Falsch! Das war 30!"), QStringLiteral("Klicke auf 23!"));
  form().screen().DrawNumber(30, core::clRed);
  // Splits the numbers into three groups: below 23 silver, 23 itself green, and above it no hint,
  // so 24 gets no silver and the red 30 written before stays.
  form().game().Target = 23;

  form().screen().RevealHints();

  for (const QImage* surface : {&buffer(), &window()}) {
    for (int n : {1, 2, 11, 22}) EXPECT_GT(countColour(*surface, numberBox(n), core::clSilver), 0) << n;
    EXPECT_GT(countColour(*surface, numberBox(23), core::clGreen), 0);
    EXPECT_EQ(countColour(*surface, numberBox(23), core::clSilver), 0);
    EXPECT_EQ(countColour(*surface, numberBox(24), core::clSilver), 0);
    EXPECT_GT(countColour(*surface, numberBox(30), core::clRed), 0);
  }
  EXPECT_TRUE(sameArea(buffer(), window(), kBoard));
}

}  // namespace
