// Placeholders while the game is being assembled; this file goes when the
// real routines land in their own files.

#include "core/TForm1.h"

namespace core {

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
bool TForm1::sh_ESaveMouseUp() { return false; }
void TForm1::sh_EColorMouseUp() {}
void TForm1::sh_EEscMouseUp() {}
void TForm1::sh_EFertigMouseUp() {}

}  // namespace core
