// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Encodes samples as a WAV file: RIFF, PCM, 16 bits, one channel.

#include <cstdint>
#include <vector>

namespace effect {

std::vector<std::uint8_t> wavFileBytes(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace effect
