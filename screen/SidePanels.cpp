// The left panel: the number to click in large print with the progress bar
// under it, the order lamps, the score captions and their counter labels.

#include "core/TForm1.h"
#include "screen/MessageArea.h"

namespace core {

namespace {

constexpr core::TColor kProgressColor = core::rgb(165, 248, 129);

// The bar's 245 pixels are shared out among the pattern's fields in whole pixels
// with the remainder dropped: a finished pattern of 100 fields fills only 200.
constexpr int kProgressSpan = 245;

}  // namespace

void TForm1::DrawModeIndicators() {
  const core::TColor leicht = OrderedMode ? core::clRed : core::clGray;
  const core::TColor schwer = OrderedMode ? core::clGray : core::clRed;
  // Setting the colour makes the brush solid, so the lamps are filled whatever
  // brush a text routine left behind.
  for (platform::Canvas* surface : {&ScreenBmp.canvas(), &Canvas()}) {
    surface->setBrushColor(leicht);
    surface->ellipse(75, 455, 95, 475);
  }
  for (platform::Canvas* surface : {&ScreenBmp.canvas(), &Canvas()}) {
    surface->setBrushColor(schwer);
    surface->ellipse(175, 455, 195, 475);
  }
  // In ascending order the counters would only distract: they show in "Schwer".
  for (platform::CounterLabel* label : {lb_Richtige, lb_Fehler, lb_zeit}) label->setVisible(!OrderedMode);
}

void TForm1::DrawTargetPanel() {
  // Composed in the buffer and copied in one piece, so the window never shows
  // the erased number box between the old number and the new one.
  platform::Canvas& buffer = ScreenBmp.canvas();
  // The face stays the one the text routines left ("Arial").
  buffer.setFontSize(72);
  buffer.setBrushStyle(platform::BrushStyle::Clear);
  buffer.copyRect(87, 185, 165, 100, BackgroundBmp.canvas(), 87, 185);
  const QString number = QString::number(int(Target));
  buffer.textOut(87 + (165 - buffer.textWidth(number)) / 2, 185, number);

  buffer.setBrushStyle(platform::BrushStyle::Solid);
  buffer.setBrushColor(core::clGray);
  buffer.rectangle(40, 290, 285, 300);
  buffer.setBrushColor(kProgressColor);
  const unsigned int fill =
      PatternCount == 0 ? 0u : (unsigned(kProgressSpan) / unsigned(PatternCount)) * unsigned(Correct);
  buffer.rectangle(41, 291, 41 + int(fill), 299);

  Canvas().copyRect(25, 185, 300, 145, buffer, 25, 185);
}

void TForm1::DrawScorePanel() {
  // Only the buffer is erased: callers that need a clean window restore it
  // themselves, and the rest is drawn over whatever the window shows. A
  // message box on the panel stays in the buffer: a repaint, which copies the
  // buffer, must not take the child's message and number away.
  const QRect box = kMessageArea;
  platform::Bitmap messageBox;
  if (MessageShown) {
    messageBox.setSize(box.width(), box.height());
    messageBox.canvas().copyRect(0, 0, box.width(), box.height(), ScreenBmp.canvas(), box.left(), box.top());
  }
  ScreenBmp.canvas().copyRect(0, 0, 310, 400, BackgroundBmp.canvas(), 0, 0);
  if (MessageShown)
    ScreenBmp.canvas().copyRect(box.left(), box.top(), box.width(), box.height(), messageBox.canvas(), 0, 0);
  // While a message box covers the panel, the number would be drawn over it.
  if (GameState == gsPlay && !MessageShown) {
    DrawTargetPanel();
    DrawBigText(90, 150, QStringLiteral("Klicke auf das Feld"));
  }
  DrawBigText(75, 455, QStringLiteral("     Leicht          Schwer"));
  DrawModeIndicators();
  if (HideScore) return;

  // The spaces leave room for the counter labels right of the words.
  DrawBigText(95, 325, QStringLiteral("Richtige:              "));
  DrawBigText(95, 360, QStringLiteral("Fehler:                 "));
  DrawBigText(95, 395, QStringLiteral("Zeit:                   "));
  DrawNameAboveBoard();
  lb_Richtige->setVisible(true);
  lb_Richtige->setText(QString::number(Correct));
  lb_Fehler->setVisible(true);
  lb_Fehler->setText(QString::number(Errors));
  // The round clock owns the time label's text.
  lb_zeit->setVisible(true);
}

}  // namespace core
