// SPDX-License-Identifier: GPL-3.0-or-later
#include "WavFile.h"

#include <string_view>

namespace effect {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Lowest byte first, whatever the host's byte order: 44100 (0xAC44) in four bytes becomes 44 AC 00
// 00.
void appendLittleEndian(Bytes& out, std::uint32_t value, int byteCount) {
  for (int i = 0; i < byteCount; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void appendTag(Bytes& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

}  // namespace

std::vector<std::uint8_t> wavFileBytes(const std::vector<std::int16_t>& samples, int sampleRate) {
  constexpr std::uint32_t kChannels = 1;
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  Bytes file;
  appendTag(file, "RIFF");
  // Counts everything after this field: 4 bytes for "WAVE", 24 for the format block with its
  // header, 8 for the data header, then the samples.
  appendLittleEndian(file, 36 + dataSize, 4);
  appendTag(file, "WAVE");
  appendTag(file, "fmt ");
  appendLittleEndian(file, 16, 4);  // size of the PCM format block
  appendLittleEndian(file, 1, 2);   // PCM
  appendLittleEndian(file, kChannels, 2);
  appendLittleEndian(file, static_cast<std::uint32_t>(sampleRate), 4);
  // Bytes per second, 88200 at a rate of 44100; the next field is the bytes of one sample across
  // all channels, here 2.
  appendLittleEndian(file, static_cast<std::uint32_t>(sampleRate) * kChannels * kBytesPerSample, 4);
  appendLittleEndian(file, kChannels * kBytesPerSample, 2);
  appendLittleEndian(file, 8 * kBytesPerSample, 2);
  appendTag(file, "data");
  appendLittleEndian(file, dataSize, 4);
  // Negative samples go out in two's complement: -2 becomes FE FF.
  for (const std::int16_t sample : samples) appendLittleEndian(file, static_cast<std::uint16_t>(sample), 2);
  return file;
}

}  // namespace effect
