// Placeholders while the game is being assembled. Each line is removed when the
// real routine lands in its own file.

#include "core/TForm1.h"

namespace core {

// Gives the form's handlers and drawing routines bodies that do nothing, so that code calling them
// links before the real ones exist. Apart from the repaint, which copies the buffer to the window,
// calls leave the game state and the screen as they were. A member function may be defined only
// once in a program, so a line here and the real routine cannot be linked together.
void TForm1::ReadSettings() {}
void TForm1::sh_EndeMouseUp() {}
void TForm1::PlayMusic(const QString&) {}
void TForm1::PlayEffect(EffectKind) {}
void TForm1::sh_SoundMouseUp() {}
// Target and GameState keep their values, so no number is announced and no round ends here.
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
// Copies the whole 800 x 600 buffer, so whatever was drawn into ScreenBmp reaches the window.
void TForm1::FormPaint() { Canvas().copyRect(0, 0, 800, 600, ScreenBmp.canvas(), 0, 0); }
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
void TForm1::ReadPatternFile(const QString&) {}
void TForm1::WritePatternFile(const QString&) {}
void TForm1::TakePatternRecord() {}
void TForm1::FillPatternRecord() {}
void TForm1::SetPatternNameFromPath(const QString&) {}
void TForm1::RestorePattern() {}
void TForm1::DesignToggle(Field) {}
void TForm1::sh_designMouseUp() {}
void TForm1::sh_ENeuMouseUp() {}
void TForm1::sh_EOpenMouseUp() {}
// The one handler here with a result: it must return a value, and false comes back without
// anything being written.
bool TForm1::sh_ESaveMouseUp() { return false; }
void TForm1::sh_EColorMouseUp() {}
void TForm1::sh_EprinterMouseUp() {}
void TForm1::sh_EEscMouseUp() {}
void TForm1::sh_EFertigMouseUp() {}
void TForm1::sh_PrinterMouseUp() {}

}  // namespace core
