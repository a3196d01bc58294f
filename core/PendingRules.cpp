// Placeholders while the game is being assembled; this file goes when the
// real routines land in their own files.

#include "core/TForm1.h"

namespace core {

void TForm1::NextTarget() {}
void TForm1::Shape1MouseUp(int, int) {}
void TForm1::ResetRound() {}
void TForm1::sh_OpenMouseUp() {}
void TForm1::sh_DeleteMouseUp() {}
void TForm1::sh_colorMouseUp() {}
void TForm1::sh_LeichtMouseUp() {}
void TForm1::sh_SchwerMouseUp() {}
void TForm1::Timer1Timer() {}
void TForm1::FormShow() {}
void TForm1::FormPaint() { Canvas().copyRect(0, 0, 800, 600, ScreenBmp.canvas(), 0, 0); }

}  // namespace core
