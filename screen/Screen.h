#pragma once
// The screen: the pictures the game draws with, the window it draws on, and the
// window's invisible buttons and counters, whose visibility follows what is
// drawn. Its routines read the game state and draw it; none of them changes it.
//
// ScreenBmp holds everything the window shows apart from the counter labels,
// so most routines draw "into the buffer and onto the window" alike, and a
// repaint from the buffer shows what the child saw.

#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>

#include "core/Field.h"
#include "core/GameVariables.h"
#include "platform/Bitmap.h"
#include "platform/CounterLabel.h"
#include "platform/FormWindow.h"
#include "platform/HotSpot.h"
#include "platform/PictureFiles.h"
#include "screen/IconKind.h"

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

  // The pictures; loaded once at start-up, never freed before the window.
  platform::Bitmap ScreenBmp;
  platform::Bitmap BackgroundBmp;
  platform::Bitmap UnderMessageBmp;
  platform::Bitmap IconOpenBmp;
  platform::Bitmap IconDeleteBmp;
  platform::Bitmap IconColorBmp;
  platform::Bitmap IconDesignBmp;
  platform::Bitmap IconEndBmp;
  platform::Bitmap IconNewBmp;
  platform::Bitmap IconSaveBmp;
  platform::Bitmap IconEOpenBmp;
  platform::Bitmap IconEColorBmp;
  platform::Bitmap IconEDeleteBmp;
  platform::Bitmap IconOkBmp;
  platform::Bitmap IconPrinterBmp;
  platform::Bitmap IconSoundOnBmp;
  platform::Bitmap IconSoundOffBmp;
  platform::Bitmap MsgScreenBmp;

  // The window's components; the window owns them (Qt parent).
  platform::HotSpot* sh_Sound = nullptr;
  platform::HotSpot* sh_Open = nullptr;
  platform::HotSpot* sh_Delete = nullptr;
  platform::HotSpot* sh_color = nullptr;
  platform::HotSpot* sh_Printer = nullptr;
  platform::HotSpot* sh_design = nullptr;
  platform::HotSpot* sh_Ende = nullptr;
  platform::HotSpot* sh_ENeu = nullptr;
  platform::HotSpot* sh_ESave = nullptr;
  platform::HotSpot* sh_EOpen = nullptr;
  platform::HotSpot* sh_EColor = nullptr;
  platform::HotSpot* sh_Eprinter = nullptr;
  platform::HotSpot* sh_EEsc = nullptr;
  platform::HotSpot* sh_EFertig = nullptr;
  platform::HotSpot* sh_Leicht = nullptr;
  platform::HotSpot* sh_Schwer = nullptr;
  platform::HotSpot* Shape1 = nullptr;
  platform::CounterLabel* lb_Richtige = nullptr;
  platform::CounterLabel* lb_Fehler = nullptr;
  platform::CounterLabel* lb_zeit = nullptr;

 private:
  // Runs `draw` on the buffer, then on the window.
  template <typename Draw>
  void onBufferAndWindow(Draw draw) {
    draw(ScreenBmp.canvas());
    draw(Canvas());
  }
  void readPictures(const QString& folder, platform::PictureFiles& files);
  void composeBoard(const core::Grid& grid, bool withNumbers);
  void eraseToolbarStrip();
  // Draws a button's icon and caption and lets its hot spot be clicked.
  void presentButton(const Button& button);

  const core::GameVariables& game_;
  platform::FormWindow& window_;
  std::function<void(std::uint16_t)> pause_;
  // Where the title line's text was written last, on both surfaces alike.
  QRect titleCell_;
};

}  // namespace screen
