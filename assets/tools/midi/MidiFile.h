// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Encodes a tune as a standard MIDI file of format 1: a first track with the
// tempo and time signature, then one track per tune track. Every track ends
// at the end of the longest one, so rests at the end let the last notes ring.

#include <cstdint>
#include <vector>

#include "Tune.h"

namespace tune {

std::vector<std::uint8_t> midiFileBytes(const Tune& tune);

}  // namespace tune
