// SPDX-License-Identifier: GPL-3.0-or-later
#include "Synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace effect {
namespace {

// Rises along half a cosine, which starts without the click of a linear ramp.
double attackGain(double sinceStart, double attack) {
  // An attack of 0 returns here for every time from 0 on, so the division below never sees a zero
  // attack.
  if (sinceStart >= attack) return 1.0;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * sinceStart / attack);
}

// Adds to what earlier tones left in the mix, so overlapping tones sum. A tone starting at or past
// the end adds nothing.
void addTone(const Tone& tone, int sampleRate, std::vector<double>& mix) {
  const auto first = static_cast<std::size_t>(std::lround(tone.at * sampleRate));
  std::vector<double> phases(tone.partials.size(), 0.0);
  for (std::size_t i = first; i < mix.size(); ++i) {
    const double t = static_cast<double>(i - first) / sampleRate;
    double frequency = tone.frequency;
    // The glide is even in pitch, not in hertz: from 400 to 800 it passes about 566 halfway, then
    // holds 800.
    if (tone.glideTo > 0) frequency *= std::pow(tone.glideTo / tone.frequency, std::min(t / tone.glideTime, 1.0));
    const double onset = attackGain(t, tone.attack);
    const double sinceAttack = std::max(0.0, t - tone.attack);
    double sample = 0;
    for (std::size_t p = 0; p < tone.partials.size(); ++p) {
      const Partial& partial = tone.partials[p];
      // Higher partials die faster: ratio 2 falls to 1/e in half of decay.
      sample += partial.level * std::exp(-sinceAttack * partial.ratio / tone.decay) * std::sin(phases[p]);
      // Phase is accumulated step by step, so a gliding frequency bends the wave without a jump.
      phases[p] =
          std::fmod(phases[p] + 2 * std::numbers::pi * frequency * partial.ratio / sampleRate, 2 * std::numbers::pi);
    }
    mix[i] += tone.level * onset * sample;
  }
}

}  // namespace

std::vector<std::int16_t> renderEffect(const Effect& effect) {
  std::vector<double> mix(static_cast<std::size_t>(std::lround(effect.length * effect.sampleRate)), 0.0);
  for (const Tone& tone : effect.tones) addTone(tone, effect.sampleRate, mix);

  const auto fadeSamples = static_cast<std::size_t>(std::lround(effect.fade * effect.sampleRate));
  // k counts back from the end, so the last sample gets gain 0.
  for (std::size_t k = 0; k < std::min(fadeSamples, mix.size()); ++k) {
    mix[mix.size() - 1 - k] *= attackGain(static_cast<double>(k) / effect.sampleRate, effect.fade);
  }

  double loudest = 0;
  for (const double sample : mix) loudest = std::max(loudest, std::abs(sample));
  // Measured after the fade. A peakDb of -4 puts the loudest sample near 20675; a silent mix gets
  // scale 0 instead of a division by zero.
  const double scale = loudest > 0 ? 32767.0 * std::pow(10.0, effect.peakDb / 20.0) / loudest : 0.0;
  std::vector<std::int16_t> samples;
  samples.reserve(mix.size());
  for (const double sample : mix) samples.push_back(static_cast<std::int16_t>(std::lround(sample * scale)));
  return samples;
}

}  // namespace effect
