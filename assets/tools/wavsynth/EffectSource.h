// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads an effect described as text, one setting or tone per line:
//
//   rate 44100       samples per second
//   length 0.30      seconds
//   peak -4          dB below full scale of the loudest sample
//   fade 0.04        seconds of fade-out at the end
//   tone at=0.00 freq=1318.5 attack=0.002 decay=0.09 level=0.8 partials=1:1,2:0.3,3:0.1
//
// A tone's keys are those of effect::Tone: at, freq, glide, glidetime, attack,
// decay, level, partials (ratio:level pairs). '#' begins a comment.

#include <stdexcept>
#include <string_view>

#include "Effect.h"

namespace effect {

class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws SourceError naming the line of the first mistake.
Effect parseEffect(std::string_view text);

}  // namespace effect
