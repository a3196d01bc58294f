#pragma once
// The opened audio device with its mixer, as the sound module provides it
// (platform/sdl). The module is loaded at run time, apart from the program:
// SDL_mixer brings FluidSynth and some ninety libraries with it, and linking
// them at start-up would keep the window from showing for tens of
// milliseconds. Every call may come from any thread.

#include <QString>

namespace platform {

class SoundMixer {
 public:
  virtual ~SoundMixer() = default;

  // Closes the open tune, then opens the tune at `path` (a file that exists
  // as spelled). False, with no tune open, when it cannot be played or is no
  // regular file. A MIDI
  // file loads in the background; should that load fail after all (no
  // soundfont), the tune stays silent.
  virtual bool openTune(const QString& path) = 0;
  // Silences the open tune and keeps it for the next open of its file.
  virtual void closeTune() = 0;
  // Plays the open tune once from its beginning; a tune still loading starts
  // when it is loaded.
  virtual void playTune() = 0;
  virtual void haltTune() = 0;
  virtual bool tunePlaying() = 0;
  // Plays the effect at `path`, cutting off the one before. False when the
  // file cannot be played or is no regular file.
  virtual bool playEffect(const QString& path) = 0;
};

// The module's one entry point: the opened mixer, or null without an audio
// device. The caller owns it. The mixer lets the audio device rest (closes
// it) once nothing has sounded for `restAfterMilliseconds`, and opens it
// again, off the calling thread, when the next sound is asked for.
using OpenSoundMixer = SoundMixer* (*)(int restAfterMilliseconds);
inline constexpr const char* kOpenSoundMixerSymbol = "kolvex_open_sound_mixer";

// The module's file name, beside the program.
inline constexpr const char* kSoundModuleFileName = "libkolvex_sound.so";

// Whether `path` names a regular file that starts as a MIDI file (plain or
// RIFF-wrapped).
bool startsAsMidiFile(const QString& path);

}  // namespace platform
