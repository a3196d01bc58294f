// The pattern designer on the board: entering it, toggling fields, "Neu" and "Farbe".

#include "core/DesignStroke.h"
#include "core/TForm1.h"

namespace core {

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

}  // namespace

// Entering keeps colour, record, name, counters and the painted grid of the
// round before: "Abbruch" hands them back unchanged.
void TForm1::sh_designMouseUp() {
  MessageShown = 0;
  GameState = gsDesign;
  ClearPattern();
  ScreenBmp.canvas().copyRect(0, 0, kScreenWidth, kScreenHeight, BackgroundBmp.canvas(), 0, 0);
  Canvas().copyRect(0, 0, kScreenWidth, kScreenHeight, BackgroundBmp.canvas(), 0, 0);
  DrawDesignToolbar();
  DesignDirty = 0;
}

// The square is drawn into the buffer and the window takes exactly its pixels.
void TForm1::DesignToggle(Field field) {
  const DesignStroke stroke = toggleDesignField(*this, field);
  platform::Canvas& buffer = ScreenBmp.canvas();
  buffer.setBrushColor(PaintColor);
  buffer.setBrushStyle(platform::BrushStyle::Solid);
  const int x = squareLeft(field.column);
  const int y = squareTop(field.row);
  if (stroke == DesignStroke::Erased)
    buffer.copyRect(x, y, kSquareSize, kSquareSize, BackgroundBmp.canvas(), x, y);
  else
    buffer.rectangle(x, y, x + kSquareSize, y + kSquareSize);  // outlined by the default black pen
  Canvas().copyRect(x, y, kSquareSize, kSquareSize, buffer, x, y);
}

// An unsaved drawing is offered for saving first. The stored name stays: only
// the title line says "unbenannt".
void TForm1::sh_ENeuMouseUp() {
  if (!OfferToSaveTheDrawing()) return;
  ClearPattern();
  DrawPattern();
  DrawPatternName(QStringLiteral("Muster: unbenannt"));
  DesignDirty = 0;  // an empty grid holds nothing to save
}

// The play toolbar's colour command redraws the designer's grid in gsDesign;
// the colour reaches a file only through "Speichern".
void TForm1::sh_EColorMouseUp() { sh_colorMouseUp(); }

void TForm1::RestorePattern() { Pattern = PatternRecord.cells(); }

}  // namespace core
