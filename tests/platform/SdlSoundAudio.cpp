// SPDX-License-Identifier: GPL-3.0-or-later
#include "SdlSoundAudio.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace soundtest {
namespace {

// Loads raw interleaved stereo samples and measures them in windows of time, and writes sine tones
// as WAV files. read() fills the samples once and the measuring methods only look at them,
// rounding seconds to the nearest frame; frame f is samples 2f and 2f + 1. toneLevel() and
// likeness() work on the channel average from mono(), which pads with silence outside the file,
// while rms() cuts its window to the file.
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kFrameBytes = kChannels * 2;

}  // namespace

DiskAudio DiskAudio::read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
  const QByteArray bytes = file.readAll();
  DiskAudio audio;
  // An incomplete frame at the end is dropped: 10 bytes give 2 frames, so 4 samples. This matters
  // when the file is read while it is still being written.
  const qsizetype frames = bytes.size() / kFrameBytes;
  audio.samples_.resize(static_cast<std::size_t>(frames * kChannels));
  for (std::size_t i = 0; i < audio.samples_.size(); ++i) {
    audio.samples_[i] = qFromLittleEndian<qint16>(bytes.constData() + 2 * i);
  }
  return audio;
}

// The integer division comes first, so the time falls on a whole frame: byte 7 lies in frame 1.
double DiskAudio::secondsAtByte(qint64 byte) { return static_cast<double>(byte / kFrameBytes) / kRate; }

double DiskAudio::seconds() const { return static_cast<double>(samples_.size() / kChannels) / kRate; }

std::vector<double> DiskAudio::mono(double from, double to) const {
  // Silence before the first and after the last written frame.
  const auto frames = static_cast<long>(samples_.size() / kChannels);
  const long first = std::lround(from * kRate);
  // The end is exclusive, and an end before the start gives an empty result.
  const long last = std::max(first, std::lround(to * kRate));
  std::vector<double> out;
  out.reserve(static_cast<std::size_t>(last - first));
  for (long f = first; f < last; ++f) {
    out.push_back(f < 0 || f >= frames ? 0.0 : (samples_[2 * f] + samples_[2 * f + 1]) / 2.0);
  }
  return out;
}

double DiskAudio::rms(double from, double to) const {
  const auto frames = static_cast<std::ptrdiff_t>(samples_.size() / kChannels);
  const auto first = std::clamp<std::ptrdiff_t>(std::lround(from * kRate), 0, frames);
  const auto last = std::clamp<std::ptrdiff_t>(std::lround(to * kRate), first, frames);
  // Throws rather than returning 0, which would pass for silence.
  if (last == first) throw std::runtime_error("no audio between the times asked for");
  double sum = 0;
  for (std::ptrdiff_t i = 2 * first; i < 2 * last; ++i) sum += double(samples_[i]) * samples_[i];
  return std::sqrt(sum / double(2 * (last - first)));
}

// Multiplying by both cosine and sine makes the phase irrelevant. Over whole periods a sine of
// amplitude A adds up to A * N / 2, hence the factor 2 / N at the end. A tone in one channel alone
// counts half.
double DiskAudio::toneLevel(double hertz, double from, double to) const {
  const std::vector<double> x = mono(from, to);
  if (x.empty()) throw std::runtime_error("no audio between the times asked for");
  const double w = 2 * std::numbers::pi * hertz / kRate;
  double re = 0, im = 0;
  for (std::size_t n = 0; n < x.size(); ++n) {
    re += x[n] * std::cos(w * n);
    im -= x[n] * std::sin(w * n);
  }
  return 2 * std::hypot(re, im) / x.size();
}

double DiskAudio::firstSoundAfter(double from, double level) const {
  const std::size_t frames = samples_.size() / kChannels;
  for (auto f = static_cast<std::size_t>(std::max(0L, std::lround(from * kRate))); f < frames; ++f) {
    if (std::abs(samples_[2 * f]) > level || std::abs(samples_[2 * f + 1]) > level) return double(f) / kRate;
  }
  return -1;
}

double DiskAudio::likeness(double first, double second, double length) const {
  // 220.5 rounds to 221 frames, so lags 0 to 442 are tried and 221 is the aligned one.
  const long search = std::lround(0.005 * kRate);
  const std::vector<double> a = mono(first, first + length);
  // Starts `search` frames early and runs as far late, whatever the rounding.
  const double frame = 1.0 / kRate;
  const std::vector<double> b = mono(second - search * frame, second + length + (search + 2) * frame);
  // Keeps b[lag + n] in range for the largest lag.
  if (a.empty() || b.size() < a.size() + 2 * static_cast<std::size_t>(search)) return 0;
  double aa = 0;
  for (const double v : a) aa += v * v;
  double best = 0;
  for (std::size_t lag = 0; lag <= 2 * static_cast<std::size_t>(search); ++lag) {
    double ab = 0, bb = 0;
    for (std::size_t n = 0; n < a.size(); ++n) {
      ab += a[n] * b[lag + n];
      bb += b[lag + n] * b[lag + n];
    }
    // Dividing by both energies takes loudness out of the comparison. Silent windows are skipped,
    // as they would divide by zero, and a negative correlation leaves the result at 0.
    if (aa > 0 && bb > 0) best = std::max(best, ab / std::sqrt(aa * bb));
  }
  return best;
}

void writeSineWav(const QString& path, double hertz, double seconds, double amplitude) {
  const auto frames = static_cast<quint32>(std::lround(seconds * kRate));
  QByteArray wav;
  // Appends the lowest byte first, as WAV requires.
  const auto put = [&wav](quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) wav.append(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  wav.append("RIFF");
  // Counts the bytes after this field: 36 of header and 2 per frame, so 88236 for one second.
  put(36 + 2 * frames, 4);
  wav.append("WAVEfmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(kRate, 4);
  put(2 * kRate, 4);
  put(2, 2);
  put(16, 2);
  wav.append("data");
  put(2 * frames, 4);
  for (quint32 n = 0; n < frames; ++n) {
    const double v = amplitude * 32767 * std::sin(2 * std::numbers::pi * hertz * n / kRate);
    // Going through qint16 keeps negative samples in two's complement: -1 is written as FF FF. An
    // amplitude above 1 would not fit 16 bits.
    put(static_cast<quint16>(static_cast<qint16>(std::lround(v))), 2);
  }
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size()) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

}  // namespace soundtest
