// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A short sound effect as the synthesiser sees it: tones of a few partials,
// each with a soft attack and an exponential decay, mixed into one voice.

#include <vector>

namespace effect {

struct Partial {
  double ratio = 1.0;  // frequency as a multiple of the tone's frequency
  double level = 1.0;  // amplitude relative to the other partials
};

struct Tone {
  double at = 0.0;         // seconds from the start of the effect
  double frequency = 440;  // Hz at the start of the tone
  double glideTo = 0.0;    // Hz the pitch slides to, exponentially; 0 keeps it steady
  double glideTime = 0.1;  // seconds the slide takes
  double attack = 0.005;   // seconds from silence to full level
  double decay = 0.1;      // seconds to fall to 1/e after the attack; a partial at ratio r takes decay / r
  double level = 1.0;      // amplitude relative to the other tones
  std::vector<Partial> partials{Partial{}};
};

struct Effect {
  int sampleRate = 44100;  // samples per second
  double length = 0.3;     // seconds
  double peakDb = -3.0;    // level of the loudest sample, dB below full scale
  double fade = 0.03;      // seconds of fade-out that end the effect in silence
  std::vector<Tone> tones;
};

}  // namespace effect
