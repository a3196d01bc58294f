// SPDX-License-Identifier: GPL-3.0-or-later
// Tunes and effects. Sound is a pleasure, never an obstacle: nothing here ever
// shows an error to a child.

#include "core/RoundRules.h"
#include "shell/TForm1.h"

namespace shell {

void TForm1::PlayMusic(const QString& name) {
  if (!game_.SoundOn) return;  // a tune already playing goes on
  try {
    MediaPlayer1.setFileName(game_.PictureDir + name);
    MediaPlayer1.open();
    MediaPlayer1.play();
  } catch (const platform::SoundError&) {
    // A tune that cannot be played stays silent.
  }
}

void TForm1::PlayEffect(EffectKind kind) {
  if (!game_.SoundOn) return;
  if (kind == efRight)
    MediaPlayer1.playEffect(game_.PictureDir + QStringLiteral("right.wav"));
  else if (kind == efWrong)
    MediaPlayer1.playEffect(game_.PictureDir + QStringLiteral("wrong.wav"));
}

void TForm1::sh_SoundMouseUp() {
  if (core::switchSound(game_)) {
    PlayMusic(QStringLiteral("start.mid"));
    screen_.DrawIcon(false, true, true, screen::ikSoundOn);
  } else {
    // With no tune open (the last one could not be opened) there is nothing to
    // silence; the switch still shows "off".
    try {
      MediaPlayer1.stop();
    } catch (const platform::SoundError&) {}
    screen_.DrawIcon(false, true, true, screen::ikSoundOff);
  }
}

}  // namespace shell
