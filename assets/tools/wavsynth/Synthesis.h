// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Renders an effect into 16-bit samples of one channel.

#include <cstdint>
#include <vector>

#include "Effect.h"

namespace effect {

// The loudest sample sits at effect.peakDb below full scale; the last
// effect.fade seconds fall smoothly to silence.
std::vector<std::int16_t> renderEffect(const Effect& effect);

}  // namespace effect
