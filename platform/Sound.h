// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game needs of a sound device: a media player for tunes that holds
// at most one open file, and a fire-and-forget call for short effects.

#include <QString>
#include <stdexcept>

namespace platform {

// Raised by open() when a tune cannot be opened, and by stop() when no tune is open.
class SoundError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Sound {
 public:
  virtual ~Sound() = default;

  // Media player: names the file for the next open().
  virtual void setFileName(const QString& path) = 0;
  virtual QString fileName() const = 0;
  // Closes the open tune (which silences it), then opens the named file.
  // Throws SoundError and leaves no file open when that fails.
  virtual void open() = 0;
  // Starts the open tune from its beginning, once, and returns at once.
  virtual void play() = 0;
  // Silences the open tune; the file stays open. Throws SoundError
  // ("Kein MCI-Gerät geöffnet") when no file is open.
  virtual void stop() = 0;

  // Plays a WAV effect asynchronously; a new effect cuts off the previous one.
  // A file that cannot be played sounds the system's default beep instead.
  virtual void playEffect(const QString& path) = 0;
};

}  // namespace platform
