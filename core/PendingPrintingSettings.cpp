// Placeholders while the game is being assembled; this file goes when the
// real routines land in their own files.

#include "core/TForm1.h"

namespace core {

void TForm1::ReadSettings() {}
void TForm1::sh_EndeMouseUp() {}
void TForm1::sh_EprinterMouseUp() {}
void TForm1::sh_PrinterMouseUp() {}

}  // namespace core
