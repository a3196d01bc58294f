// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen: the pictures the game draws with, the window it draws on, and the
// window's invisible buttons and counters, whose visibility follows what is
// drawn. Its routines read the game state and draw it; none of them changes it.
//
// ScreenBmp holds everything the window shows apart from the counter labels,
// so most routines draw "into the buffer and onto the window" alike, and a
// repaint from the buffer shows what the child saw.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>

#include "core/Field.h"
#include "core/GameVariables.h"
#include "platform/FormWindow.h"
#include "platform/PictureFiles.h"
#include "screen/Controls.h"
#include "screen/IconKind.h"
#include "screen/Pictures.h"

namespace screen {

struct Button;

class Screen {
 public:
  // `pause` lets the window events run for the given milliseconds; the
  // toolbar at a round's end waits for them.
  Screen(const core::GameVariables& game, platform::FormWindow& window, std::function<void(std::uint16_t)> pause);
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // Reads every picture from `folder` (with a trailing '/'); throws
  // platform::PictureError naming the first one missing or unreadable.
  // The pictures are made at the window's drawing scale.
  void LoadPictures(const QString& folder, platform::PictureFiles& files);
  // After the window's drawing scale changed: the pictures read again at the
  // new scale; the buffer and what lies under the message box keep their
  // content, enlarged or reduced, until it is drawn again.
  void MakePicturesAnew(const QString& folder, platform::PictureFiles& files);
  // Image pixels per window pixel of the pictures.
  int scale() const;
  // The pictures, for the tests to look at what was drawn.
  const Pictures& pictures() const { return pictures_; }

  platform::FormWindow& window() { return window_; }
  // What the window shows: drawing on it asks the window to update.
  platform::Canvas& Canvas() { return window_.canvas(); }

  // ---- the window as a whole ----
  // Both surfaces show the pristine background.
  void ShowBackground();
  // The window alone shows the background; the buffer keeps what it holds.
  void WipeWindow();
  // The window shows the buffer.
  void ShowBuffer();
  // Both surfaces show the pristine background in `area`.
  void ShowBackgroundIn(const QRect& area);
  // Draws with `draw` on the buffer, then on the window, as the routines here
  // do: for what none of them draws, such as the stale ink a test lays down
  // to see a routine wipe it.
  void DrawOnBufferAndWindow(const std::function<void(platform::Canvas&)>& draw);
  // The hundred-field as the buffer holds it, and put back there: the
  // counting help and a wrong click's red number are there alone.
  QImage BoardInBuffer() const;
  void PutBoardInBuffer(const QImage& board);

  // ---- icons and texts ----
  void DrawIcon(bool ToBackground, bool ToBuffer, bool ToWindow, IconKind Kind);
  void DrawCaption(int X, int Y, const QString& text);
  void DrawBigText(int X, int Y, const QString& text);
  void DrawPrompt();
  void DrawPatternName(const QString& title);
  // The pattern's name above the board, written over a cleared strip: names of
  // earlier rounds must not show through on a repaint.
  void DrawNameAboveBoard();
  void DrawMessageLine(int Y, const QString& text);
  void ShowMessageBox(const QString& line1, const QString& line2);
  // The box goes: the panel under it comes back on both surfaces and the
  // score panel is composed again in the buffer.
  void RemoveMessageBox();

  // ---- the left panel ----
  void DrawModeIndicators();
  void DrawTargetPanel();
  void DrawScorePanel();
  // The score captions, the name above the board and the counters with their values.
  void ShowScore();
  void HideCounters();
  void ShowCounterValues();
  void ShowSeconds();

  // ---- the hundred-field ----
  void ClearFieldArea();
  void DrawNumber(std::uint8_t number, core::TColor color);
  void DrawPainted();
  void DrawPattern();
  void RevealHints();
  // A correct click's square in the paint colour.
  void PaintField(core::Field field);
  // The designer's square: filled, or the board again.
  void DrawDesignField(core::Field field, bool painted);

  // ---- the keyboard frame around a field, over the window's picture ----
  void ShowKeyboardFrame(core::Field field);
  void HideKeyboardFrame();

  // ---- the toolbars ----
  void DrawPlayToolbar();
  void DrawDesignToolbar();
  void PlaceHotSpots();

  // ---- the window's controls ----
  // `handler` runs on every release on the hot spot, with the release point
  // relative to its top-left corner (platform/HotSpot.h).
  void onRelease(SpotName spot, std::function<void(int x, int y)> handler);
  // The board's hot spot, small in the corner since its creation, covers the
  // hundred-field.
  void placeBoardSpotOverBoard();
  // A release on the board at `offset` from its top-left corner that came from
  // no mouse (a key): it reaches the board's handler as a click does.
  void releaseBoardAt(QPoint offset);
  // The controls, for the tests, the soak and the benchmarks to look at and to
  // click as a child does.
  const Controls& controls() const { return controls_; }

 private:
  // Runs `draw` on the buffer, then on the window.
  template <typename Draw>
  void onBufferAndWindow(Draw draw) {
    draw(pictures_.ScreenBmp.canvas());
    draw(Canvas());
  }
  void readPictures(const QString& folder, platform::PictureFiles& files);
  void composeBoard(const core::Grid& grid, bool withNumbers);
  void eraseToolbarStrip();
  // Draws a button's icon and caption and lets its hot spot be clicked.
  void presentButton(const Button& button);

  const core::GameVariables& game_;
  platform::FormWindow& window_;
  Controls controls_;
  // Loaded once at start-up, never freed before the window.
  Pictures pictures_;
  std::function<void(std::uint16_t)> pause_;
  // Where the title line's text was written last, on both surfaces alike.
  QRect titleCell_;
};

}  // namespace screen
