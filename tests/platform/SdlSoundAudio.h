// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Listening as a machine can: the audio that SDL's disk driver wrote, measured
// in windows of time, and test tones written as WAV files.

#include <QString>
#include <cstdint>
#include <vector>

namespace soundtest {

// The raw file SDL's disk audio driver writes for the mixer as SdlSound opens
// it: signed 16-bit samples, two channels, 44.1 kHz. Times are seconds from
// the start of the file; levels are in sample units (full scale 32768).
class DiskAudio {
 public:
  static DiskAudio read(const QString& path);

  static double secondsAtByte(qint64 byte);
  double seconds() const;
  // Root mean square over both channels between two times.
  double rms(double from, double to) const;
  // Amplitude of the sine at `hertz` between two times (Goertzel).
  double toneLevel(double hertz, double from, double to) const;
  // The first time at or after `from` when a sample exceeds `level`, or -1.
  double firstSoundAfter(double from, double level) const;
  // How alike `length` seconds starting at two times sound: the largest
  // normalised cross-correlation within 5 ms of alignment, 1 for identical.
  double likeness(double first, double second, double length) const;

 private:
  std::vector<double> mono(double from, double to) const;
  std::vector<std::int16_t> samples_;  // interleaved left, right
};

// A WAV file of one sine: 16-bit mono PCM at 44.1 kHz, `amplitude` of full scale.
void writeSineWav(const QString& path, double hertz, double seconds, double amplitude);

}  // namespace soundtest
