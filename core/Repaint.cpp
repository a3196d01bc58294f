// The window's show and paint handlers. ScreenBmp holds everything the window
// shows apart from the counter labels, so a repaint starts by copying it.

#include "core/TForm1.h"

namespace core {

void TForm1::FormShow() {
  if (PatternIsEmpty()) {
    DrawPlayToolbar();
    return;
  }
  ClearFieldArea();
  Canvas().copyRect(0, 0, 800, 600, ScreenBmp.canvas(), 0, 0);
}

// The toolbar, the painted squares and the score are drawn again over the copy:
// the hot spots' visibility follows the toolbar, and the target panel is left
// out until a number has been announced.
void TForm1::FormPaint() {
  Canvas().copyRect(0, 0, 800, 600, ScreenBmp.canvas(), 0, 0);
  if (GameState == gsPlay || GameState == gsEnded) {
    DrawPlayToolbar();
    DrawPainted();
    if (Target != 0) DrawScorePanel();
  } else if (GameState == gsDesign) {
    DrawDesignToolbar();
  }
}

}  // namespace core
