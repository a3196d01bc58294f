// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The audio device with its mixer, as the sound module provides it
// (platform/sdl). The module is loaded at run time, apart from the program:
// SDL_mixer brings FluidSynth and some ninety libraries with it, and linking
// them at start-up would keep the window from showing for tens of
// milliseconds. Its calls all come from one thread (SdlSound's), one at a
// time, and may take as long as loading a soundfont.

#include <QString>

namespace platform {

class SoundMixer {
 public:
  virtual ~SoundMixer() = default;

  // Opens the audio device, or finds it open; false when it cannot be opened.
  // Loaded sound stays loaded while the device is closed.
  virtual bool openDevice() = 0;
  virtual void closeDevice() = 0;
  // Whether a tune or an effect sounds now.
  virtual bool sounding() = 0;

  // Silences the tune before and makes `path` (a file that exists as
  // spelled) the tune, loaded now when the device is open. False when it is
  // not loaded: no regular file, no soundfont, no MIDI file, or no device.
  virtual bool openTune(const QString& path) = 0;
  virtual void closeTune() = 0;
  // Plays the tune once from its beginning, loading it first if need be. A
  // tune that cannot be loaded stays silent.
  virtual void playTune() = 0;
  virtual void haltTune() = 0;
  virtual bool tunePlaying() = 0;
  // Plays the effect at `path` on the open device, cutting off the one
  // before. False when the file cannot be played or is no regular file.
  virtual bool playEffect(const QString& path) = 0;
};

// The module's one entry point: the mixer with SDL's audio started and its
// device closed, or null when SDL's audio cannot start. The caller owns it.
using OpenSoundMixer = SoundMixer* (*)();
inline constexpr const char* kOpenSoundMixerSymbol = "kolvex_open_sound_mixer";

// The module's file name, beside the program.
inline constexpr const char* kSoundModuleFileName = "libkolvex_sound.so";

// Whether `path` names a regular file that starts as a MIDI file (plain or
// RIFF-wrapped).
bool startsAsMidiFile(const QString& path);

}  // namespace platform
