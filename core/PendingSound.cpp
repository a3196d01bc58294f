// Placeholders while the game is being assembled; this file goes when the
// real routines land in their own files.

#include "core/TForm1.h"

namespace core {

void TForm1::PlayMusic(const QString&) {}
void TForm1::PlayEffect(EffectKind) {}
void TForm1::sh_SoundMouseUp() {}

}  // namespace core
