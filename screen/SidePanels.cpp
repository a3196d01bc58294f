// SPDX-License-Identifier: GPL-3.0-or-later
// The left panel: the number to click in large print with the progress bar
// under it, the order lamps, the score captions and their counter labels.

#include "core/RoundRules.h"
#include "screen/Layout.h"
#include "screen/PlayerTexts.h"
#include "screen/Screen.h"

namespace screen {

namespace {

constexpr core::TColor kProgressColor = core::rgb(165, 248, 129);

// The bar's 245 pixels are shared out among the pattern's fields in whole pixels
// with the remainder dropped: a finished pattern of 100 fields fills only 200.
constexpr int kProgressSpan = kProgressTrack.width();

// An ellipse fills its rectangle up to the right and bottom edges, exclusive.
void drawLamp(platform::Canvas& surface, const QRect& lamp, core::TColor colour) {
  surface.setBrushColor(colour);
  surface.ellipse(lamp.left(), lamp.top(), lamp.left() + lamp.width(), lamp.top() + lamp.height());
}

void drawScoreCaption(Screen& screen, const Counter& counter, const QString& caption) {
  screen.DrawBigText(counter.caption.x(), counter.caption.y(), caption);
}

}  // namespace

void Screen::DrawModeIndicators() {
  const core::TColor leicht = game_.OrderedMode ? core::clRed : core::clGray;
  const core::TColor schwer = game_.OrderedMode ? core::clGray : core::clRed;
  // Setting the colour makes the brush solid, so the lamps are filled whatever
  // brush a text routine left behind.
  onBufferAndWindow([&](platform::Canvas& surface) { drawLamp(surface, kLeichtLamp, leicht); });
  onBufferAndWindow([&](platform::Canvas& surface) { drawLamp(surface, kSchwerLamp, schwer); });
  // In ascending order the counters would only distract: they show in "Schwer".
  for (platform::CounterLabel* label : controls_.counters()) label->setVisible(!game_.OrderedMode);
}

void Screen::DrawTargetPanel() {
  // Composed in the buffer and copied in one piece, so the window never shows
  // the erased number box between the old number and the new one.
  platform::Canvas& buffer = pictures_.ScreenBmp.canvas();
  // The face stays the one the text routines left ("Arial").
  buffer.setFontSize(72);
  buffer.setBrushStyle(platform::BrushStyle::Clear);
  const QRect box = kNumberBox;
  buffer.copyRect(box.x(), box.y(), box.width(), box.height(), pictures_.BackgroundBmp.canvas(), box.x(), box.y());
  const QString number = QString::number(int(game_.Target));
  buffer.textOut(box.x() + (box.width() - buffer.textWidth(number)) / 2, box.y(), number);

  buffer.setBrushStyle(platform::BrushStyle::Solid);
  buffer.setBrushColor(core::clGray);
  const QRect track = kProgressTrack;
  buffer.rectangle(track.x(), track.y(), track.x() + track.width(), track.y() + track.height());
  buffer.setBrushColor(kProgressColor);
  const unsigned int fill =
      game_.PatternCount == 0 ? 0u : (unsigned(kProgressSpan) / unsigned(game_.PatternCount)) * unsigned(game_.Correct);
  buffer.rectangle(track.x() + 1, track.y() + 1, track.x() + 1 + int(fill), track.y() + track.height() - 1);

  const QRect panel = kTargetPanel;
  Canvas().copyRect(panel.x(), panel.y(), panel.width(), panel.height(), buffer, panel.x(), panel.y());
}

void Screen::DrawScorePanel() {
  // Only the buffer is erased: callers that need a clean window restore it
  // themselves, and the rest is drawn over whatever the window shows. A
  // message box on the panel stays in the buffer: a repaint, which copies the
  // buffer, must not take the child's message and number away. Nor the
  // number, its bar and its prompt after "Abbrechen", which stay until the
  // next round (they share the box's place).
  const QRect box = kMessageArea;
  const bool keepsBox = game_.MessageShown || core::roundStopped(game_);
  platform::Bitmap messageBox;
  if (keepsBox) {
    messageBox.setSize(box.width(), box.height(), scale());
    messageBox.canvas().copyRect(0, 0, box.width(), box.height(), pictures_.ScreenBmp.canvas(), box.left(), box.top());
  }
  pictures_.ScreenBmp.canvas().copyRect(kLeftPanel.x(), kLeftPanel.y(), kLeftPanel.width(), kLeftPanel.height(),
                                        pictures_.BackgroundBmp.canvas(), kLeftPanel.x(), kLeftPanel.y());
  if (keepsBox)
    pictures_.ScreenBmp.canvas().copyRect(box.left(), box.top(), box.width(), box.height(), messageBox.canvas(), 0, 0);
  // While a message box covers the panel, the number would be drawn over it.
  if (game_.GameState == core::gsPlay && !game_.MessageShown) {
    DrawTargetPanel();
    DrawBigText(kClickPrompt.x(), kClickPrompt.y(), QString::fromUtf8(texts::kClickPrompt));
  }
  DrawBigText(kLampCaptions.x(), kLampCaptions.y(), QString::fromUtf8(texts::kLampCaptions));
  DrawModeIndicators();
  if (game_.HideScore) return;

  ShowScore();
}

void Screen::ShowScore() {
  // The spaces leave room for the counter labels right of the words.
  drawScoreCaption(*this, kRightCounter, QString::fromUtf8(texts::kRightCaption));
  drawScoreCaption(*this, kWrongCounter, QString::fromUtf8(texts::kWrongCaption));
  drawScoreCaption(*this, kTimeCounter, QString::fromUtf8(texts::kTimeCaption));
  DrawNameAboveBoard();
  controls_.counter(lb_Richtige)->setVisible(true);
  controls_.counter(lb_Richtige)->setText(QString::number(game_.Correct));
  controls_.counter(lb_Fehler)->setVisible(true);
  controls_.counter(lb_Fehler)->setText(QString::number(game_.Errors));
  // The round clock owns the time label's text.
  controls_.counter(lb_zeit)->setVisible(true);
}

void Screen::HideCounters() {
  for (platform::CounterLabel* label : controls_.counters()) label->hide();
}

void Screen::ShowCounterValues() {
  controls_.counter(lb_Fehler)->setText(QString::number(game_.Errors));
  controls_.counter(lb_Richtige)->setText(QString::number(game_.Correct));
  ShowSeconds();
}

void Screen::ShowSeconds() { controls_.counter(lb_zeit)->setText(QString::number(game_.Seconds)); }

}  // namespace screen
