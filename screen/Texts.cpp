// SPDX-License-Identifier: GPL-3.0-or-later
// Every text on the screen: toolbar captions, prompts, the title line above the
// hundred-field and the message box laid over the left panel. Texts go on the
// screen buffer and on the window alike, so a repaint from the buffer shows
// what the child saw.

#include "screen/Layout.h"
#include "screen/PlayerTexts.h"
#include "screen/Screen.h"

namespace screen {

namespace {

constexpr int kCaptionPoints = 10;
constexpr int kBigTextPoints = 14;

constexpr int kMessageLeft = kMessageArea.left();
constexpr int kMessageTop = kMessageArea.top();
constexpr int kMessageWidth = kMessageArea.width();
constexpr int kMessageHeight = kMessageArea.height();

// Text without a background, so the picture behind shows between the letters.
void writeTransparent(platform::Canvas& canvas, int x, int y, int points, const QString& text) {
  canvas.setBrushStyle(platform::BrushStyle::Clear);
  canvas.setFontName(QStringLiteral("Arial"));
  canvas.setFontSize(points);
  canvas.textOut(x, y, text);
}

}  // namespace

void Screen::DrawCaption(int X, int Y, const QString& text) {
  onBufferAndWindow([&](platform::Canvas& surface) { writeTransparent(surface, X, Y, kCaptionPoints, text); });
}

void Screen::DrawBigText(int X, int Y, const QString& text) {
  onBufferAndWindow([&](platform::Canvas& surface) { writeTransparent(surface, X, Y, kBigTextPoints, text); });
}

// Without a pattern the child needs to know where to start.
void Screen::DrawPrompt() {
  for (int line = 0; line < 2; ++line)
    DrawBigText(kChoosePromptLines[line].x(), kChoosePromptLines[line].y(),
                QString::fromUtf8(texts::kChoosePrompt[line]));
}

void Screen::DrawPatternName(const QString& title) {
  // The old title may be longer than the new one, and the window shows the new
  // one at once: both surfaces lose the old title before the new one is written.
  // The whole width a centred title can take right of the left panel is
  // erased, and with it the whole cell of the title drawn last: a name wider
  // than that strip reaches left of the board, and its underscores and
  // descenders reach below the strip.
  const QRect titleStrip = kTitleStrip;
  const QRect lastCell = titleCell_;
  onBufferAndWindow([&](platform::Canvas& surface) {
    for (const QRect& old : {titleStrip, lastCell})
      if (!old.isEmpty())
        surface.copyRect(old.x(), old.y(), old.width(), old.height(), pictures_.BackgroundBmp.canvas(), old.x(),
                         old.y());
    surface.setBrushStyle(platform::BrushStyle::Clear);
    surface.setFontName(QStringLiteral("Arial"));
    surface.setFontSize(kBigTextPoints);
    const int width = surface.textWidth(title);
    titleCell_ = QRect(kTitleCentre - width / 2, kTitleStrip.top(), width, surface.textHeight(title));
    surface.textOut(titleCell_.x(), titleCell_.y(), title);
  });
  // A new title means a new pattern and a freshly drawn left panel: removing a
  // message box later must bring back this panel, not the one of an older box.
  pictures_.UnderMessageBmp.canvas().copyRect(0, 0, kMessageWidth, kMessageHeight, pictures_.ScreenBmp.canvas(),
                                              kMessageLeft, kMessageTop);
}

void Screen::DrawNameAboveBoard() {
  onBufferAndWindow([&](platform::Canvas& surface) {
    const QRect strip = kBoardNameStrip;
    surface.copyRect(strip.x(), strip.y(), strip.width(), strip.height(), pictures_.BackgroundBmp.canvas(), strip.x(),
                     strip.y());
  });
  DrawCaption(kBoardName.x(), kBoardName.y(), game_.PatternName);
}

void Screen::DrawMessageLine(int Y, const QString& text) {
  // Integer division truncating toward zero: a line wider than the box starts
  // left of it and is not clipped.
  onBufferAndWindow([&](platform::Canvas& surface) {
    surface.setBrushStyle(platform::BrushStyle::Clear);
    surface.setFontName(QStringLiteral("Arial"));
    surface.setFontSize(kBigTextPoints);
    surface.textOut(kMessageLeft + (kMessageWidth - surface.textWidth(text)) / 2, Y, text);
  });
}

// The caller records in the game state that the box is up.
void Screen::ShowMessageBox(const QString& line1, const QString& line2) {
  // Whatever the buffer shows now is what removing the box brings back; a box
  // shown over another box saves the older box.
  pictures_.UnderMessageBmp.canvas().copyRect(0, 0, kMessageWidth, kMessageHeight, pictures_.ScreenBmp.canvas(),
                                              kMessageLeft, kMessageTop);
  DrawIcon(false, true, true, ikMessageBox);
  DrawMessageLine(kMessageLineTops[0], line1);
  DrawMessageLine(kMessageLineTops[1], line2);
}

void Screen::RemoveMessageBox() {
  onBufferAndWindow([&](platform::Canvas& surface) {
    surface.copyRect(kMessageLeft, kMessageTop, kMessageWidth, kMessageHeight, pictures_.UnderMessageBmp.canvas(), 0,
                     0);
  });
  DrawScorePanel();
}

}  // namespace screen
