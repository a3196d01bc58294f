// The left panel: the number to click in large print with the progress bar
// under it, the order lamps, the score captions and their counter labels.

#include "screen/MessageArea.h"
#include "screen/Screen.h"

namespace screen {

namespace {

constexpr core::TColor kProgressColor = core::rgb(165, 248, 129);

// The bar's 245 pixels are shared out among the pattern's fields in whole pixels
// with the remainder dropped: a finished pattern of 100 fields fills only 200.
constexpr int kProgressSpan = 245;

}  // namespace

void Screen::DrawModeIndicators() {
  const core::TColor leicht = game_.OrderedMode ? core::clRed : core::clGray;
  const core::TColor schwer = game_.OrderedMode ? core::clGray : core::clRed;
  // Setting the colour makes the brush solid, so the lamps are filled whatever
  // brush a text routine left behind.
  onBufferAndWindow([&](platform::Canvas& surface) {
    surface.setBrushColor(leicht);
    surface.ellipse(75, 455, 95, 475);
  });
  onBufferAndWindow([&](platform::Canvas& surface) {
    surface.setBrushColor(schwer);
    surface.ellipse(175, 455, 195, 475);
  });
  // In ascending order the counters would only distract: they show in "Schwer".
  for (platform::CounterLabel* label : {lb_Richtige, lb_Fehler, lb_zeit}) label->setVisible(!game_.OrderedMode);
}

void Screen::DrawTargetPanel() {
  // Composed in the buffer and copied in one piece, so the window never shows
  // the erased number box between the old number and the new one.
  platform::Canvas& buffer = ScreenBmp.canvas();
  // The face stays the one the text routines left ("Arial").
  buffer.setFontSize(72);
  buffer.setBrushStyle(platform::BrushStyle::Clear);
  buffer.copyRect(87, 185, 165, 100, BackgroundBmp.canvas(), 87, 185);
  const QString number = QString::number(int(game_.Target));
  buffer.textOut(87 + (165 - buffer.textWidth(number)) / 2, 185, number);

  buffer.setBrushStyle(platform::BrushStyle::Solid);
  buffer.setBrushColor(core::clGray);
  buffer.rectangle(40, 290, 285, 300);
  buffer.setBrushColor(kProgressColor);
  const unsigned int fill =
      game_.PatternCount == 0 ? 0u : (unsigned(kProgressSpan) / unsigned(game_.PatternCount)) * unsigned(game_.Correct);
  buffer.rectangle(41, 291, 41 + int(fill), 299);

  Canvas().copyRect(25, 185, 300, 145, buffer, 25, 185);
}

void Screen::DrawScorePanel() {
  // Only the buffer is erased: callers that need a clean window restore it
  // themselves, and the rest is drawn over whatever the window shows. A
  // message box on the panel stays in the buffer: a repaint, which copies the
  // buffer, must not take the child's message and number away.
  const QRect box = kMessageArea;
  platform::Bitmap messageBox;
  if (game_.MessageShown) {
    messageBox.setSize(box.width(), box.height());
    messageBox.canvas().copyRect(0, 0, box.width(), box.height(), ScreenBmp.canvas(), box.left(), box.top());
  }
  ScreenBmp.canvas().copyRect(0, 0, 310, 400, BackgroundBmp.canvas(), 0, 0);
  if (game_.MessageShown)
    ScreenBmp.canvas().copyRect(box.left(), box.top(), box.width(), box.height(), messageBox.canvas(), 0, 0);
  // While a message box covers the panel, the number would be drawn over it.
  if (game_.GameState == core::gsPlay && !game_.MessageShown) {
    DrawTargetPanel();
    DrawBigText(90, 150, QStringLiteral("Klicke auf das Feld"));
  }
  DrawBigText(75, 455, QStringLiteral("     Leicht          Schwer"));
  DrawModeIndicators();
  if (game_.HideScore) return;

  ShowScore();
}

void Screen::ShowScore() {
  // The spaces leave room for the counter labels right of the words.
  DrawBigText(95, 325, QStringLiteral("Richtige:              "));
  DrawBigText(95, 360, QStringLiteral("Fehler:                 "));
  DrawBigText(95, 395, QStringLiteral("Zeit:                   "));
  DrawNameAboveBoard();
  lb_Richtige->setVisible(true);
  lb_Richtige->setText(QString::number(game_.Correct));
  lb_Fehler->setVisible(true);
  lb_Fehler->setText(QString::number(game_.Errors));
  // The round clock owns the time label's text.
  lb_zeit->setVisible(true);
}

void Screen::HideCounters() {
  for (platform::CounterLabel* label : {lb_Richtige, lb_Fehler, lb_zeit}) label->hide();
}

void Screen::ShowCounterValues() {
  lb_Fehler->setText(QString::number(game_.Errors));
  lb_Richtige->setText(QString::number(game_.Correct));
  ShowSeconds();
}

void Screen::ShowSeconds() { lb_zeit->setText(QString::number(game_.Seconds)); }

}  // namespace screen
