// Tunes and effects. Sound is a pleasure, never an obstacle: nothing here ever
// shows an error to a child.

#include "core/TForm1.h"

namespace core {

void TForm1::PlayMusic(const QString& name) {
  if (!SoundOn) return;  // a tune already playing goes on
  try {
    MediaPlayer1.setFileName(PictureDir + name);
    MediaPlayer1.open();
    MediaPlayer1.play();
  } catch (const platform::SoundError&) {
    // A tune that cannot be played stays silent.
  }
}

void TForm1::PlayEffect(EffectKind kind) {
  if (!SoundOn) return;
  if (kind == efRight)
    MediaPlayer1.playEffect(PictureDir + QStringLiteral("right.wav"));
  else if (kind == efWrong)
    MediaPlayer1.playEffect(PictureDir + QStringLiteral("wrong.wav"));
}

void TForm1::sh_SoundMouseUp() {
  SoundOn = SoundOn ? 0 : 1;
  if (SoundOn) {
    PlayMusic(QStringLiteral("start.mid"));
    DrawIcon(false, true, true, ikSoundOn);
  } else {
    // With no tune open (the last one could not be opened) there is nothing to
    // silence; the switch still shows "off".
    try {
      MediaPlayer1.stop();
    } catch (const platform::SoundError&) {
    }
    DrawIcon(false, true, true, ikSoundOff);
  }
}

}  // namespace core
