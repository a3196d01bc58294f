// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's sound device on SDL2_mixer: MIDI tunes through FluidSynth and a
// General MIDI soundfont, WAV effects on one mixer channel of their own, so a
// tune and an effect sound at once and a new effect cuts off the previous one.
//
// One thread of its own does everything that may take long, in the order the
// calls came: it loads the sound module (platform/sdl) and opens the audio
// device, loads tunes (each loads the whole soundfont) and effects, and plays
// them. The calls only hand their work over and return at once, so the user
// interface never waits for the module, the device or a load; a play() whose
// tune is still loading starts it as soon as it is loaded. The module is
// loaded at once, or when startOpening() is called (the program does that
// once its first frame is on screen, so the loading does not compete with
// it), or on the first sound (openOnFirstSound()).
//
// Without an audio device (SDL's audio or its device cannot be opened, or the
// module is missing) it stays silent: open(), play() and playEffect() do
// nothing and never complain, and stop() still throws when nothing was
// opened, as the game relies on. open() throws for a missing file or one that
// is no MIDI file, unless the device is known to be missing; a MIDI file whose
// soundfont fails to load stays silent. An effect that cannot be played sounds
// the system's beep, a little after the call. One SdlSound at a time: SDL's
// mixer is one per process.
//
// While nothing sounds the audio device rests: after `restAfter` of silence
// it is closed, and the next sound asked for opens it again and plays as soon
// as it is open. The loaded tune and the effects stay loaded over a rest.

#include <QString>
#include <chrono>
#include <memory>

#include "platform/Sound.h"

namespace platform {

class SdlSound : public Sound {
 public:
  enum class Opening { Now, WhenStarted };

  // How long the audio device stays open after the last sound: an open
  // device keeps SDL's audio thread, the sound server and the sound card
  // awake. About as long as a sound server waits before it lets an unused
  // sound card sleep.
  static constexpr std::chrono::milliseconds kRestAfter{5000};

  // `module`: the sound module's file, normally kSoundModuleFileName beside
  // the program. `restAfter`: silence after which the device rests until the
  // next sound asked for (which then comes as soon as the device is open
  // again, a few milliseconds later).
  explicit SdlSound(const QString& module, Opening opening = Opening::Now,
                    std::chrono::milliseconds restAfter = kRestAfter);
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  void setFileName(const QString& path) override;
  QString fileName() const override;
  void open() override;
  void play() override;
  void stop() override;
  void playEffect(const QString& path) override;

  // Starts loading and opening the mixer, if that has not started yet.
  void startOpening();
  // Leaves the mixer unopened (and the audio device closed) until the first
  // sound is asked for, which then starts the opening. For a game whose sound
  // is switched off: it may stay silent for the whole run.
  void openOnFirstSound();

  // Whether sound reaches an audio device, and whether a tune sounds now (for
  // measuring how soon a play() is heard). Both start the opening if need be
  // and answer once every call made before them is done.
  bool hasDevice() const;
  bool tunePlaying() const;

 private:
  class Worker;  // the sound's own thread and the calls handed to it
  std::unique_ptr<Worker> worker_;
  QString fileName_;
  bool tuneOpen_ = false;
};

// The sound module's path in `folder` (the program's folder).
QString soundModuleIn(const QString& folder);

}  // namespace platform
