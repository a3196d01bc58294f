// Placeholders while the game is being assembled; this file goes when the
// real routines land in their own files.

#include "core/TForm1.h"

namespace core {

void TForm1::DrawCaption(int, int, const QString&) {}
void TForm1::DrawBigText(int, int, const QString&) {}
void TForm1::DrawPatternName(const QString&) {}
void TForm1::DrawMessageLine(int, const QString&) {}
void TForm1::ShowMessageBox(const QString&, const QString&) {}
void TForm1::DrawModeIndicators() {}
void TForm1::DrawTargetPanel() {}
void TForm1::DrawScorePanel() {}
void TForm1::ClearFieldArea() {}
void TForm1::DrawNumber(std::uint8_t, platform::TColor) {}
void TForm1::DrawPainted() {}
void TForm1::DrawPattern() {}
void TForm1::RevealHints() {}
void TForm1::DrawPlayToolbar() {}
void TForm1::DrawDesignToolbar() {}

}  // namespace core
