// SPDX-License-Identifier: GPL-3.0-or-later
#include "MidiFile.h"

#include <algorithm>
#include <string>

namespace tune {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The tick is absolute from the start of the tune and the data is the complete message without its
// delta time, so events can be gathered in whatever order suits the caller. Only trackChunk turns
// ticks into the differences that the file stores.
struct Event {
  int tick = 0;
  int order = 0;  // at one tick: settings, then key releases, then key presses
  Bytes data;
};

void appendBigEndian(Bytes& out, std::uint32_t value, int byteCount) {
  for (int shift = 8 * (byteCount - 1); shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Seven bits go into each byte, and the top bit marks that more bytes follow. The groups are
// collected lowest first and appended in reverse: 480 gives 0x60, then 0x83, and is written as 83
// 60. Zero still yields one byte.
void appendVariableLength(Bytes& out, std::uint32_t value) {
  Bytes groups{static_cast<std::uint8_t>(value & 0x7F)};
  while ((value >>= 7) != 0) groups.push_back(static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
  out.insert(out.end(), groups.rbegin(), groups.rend());
}

Event metaEvent(int tick, std::uint8_t type, const Bytes& payload) {
  Event event{tick, 0, {0xFF, type}};
  appendVariableLength(event.data, static_cast<std::uint32_t>(payload.size()));
  event.data.insert(event.data.end(), payload.begin(), payload.end());
  return event;
}

Event nameEvent(const std::string& name) { return metaEvent(0, 0x03, Bytes(name.begin(), name.end())); }

Bytes trackChunk(std::vector<Event> events, int endTick) {
  // A release sorts before a press at the same tick, because a key repeated at full gate would
  // otherwise be silenced by the release of the note before it. Stability keeps settings in the
  // order they were added.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  // The end-of-track event must come last, so it is added after sorting. endTick must not lie
  // before any event, or the delta below would be negative.
  events.push_back(metaEvent(endTick, 0x2F, {}));
  Bytes body;
  int previous = 0;
  for (const Event& event : events) {
    appendVariableLength(body, static_cast<std::uint32_t>(event.tick - previous));
    body.insert(body.end(), event.data.begin(), event.data.end());
    previous = event.tick;
  }
  Bytes chunk{'M', 'T', 'r', 'k'};
  appendBigEndian(chunk, static_cast<std::uint32_t>(body.size()), 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

Bytes conductorTrack(const Tune& tune, int endTick) {
  Bytes tempo;
  // Tempo 120 gives 500000, stored as 07 A1 20. The slowest tempo the parser accepts, 20, gives
  // 3000000, which still fits three bytes.
  appendBigEndian(tempo, static_cast<std::uint32_t>(60'000'000 / tune.tempo), 3);  // microseconds per quarter
  // The format stores the denominator as a power of two, so 6/8 is written as 6 and 3.
  std::uint8_t unitPower = 0;
  while ((1 << unitPower) < tune.beatUnit) ++unitPower;
  const Bytes signature{static_cast<std::uint8_t>(tune.beatsPerBar), unitPower, 24, 8};
  return trackChunk({metaEvent(0, 0x51, tempo), metaEvent(0, 0x58, signature)}, endTick);
}

Bytes noteTrack(const Track& track, int endTick) {
  const auto channelMessage = [&](int tick, int order, std::uint8_t status, int first, int second) {
    return Event{tick,
                 order,
                 {static_cast<std::uint8_t>(status | track.channel), static_cast<std::uint8_t>(first),
                  static_cast<std::uint8_t>(second)}};
  };
  std::vector<Event> events{nameEvent(track.name)};
  events.push_back(channelMessage(0, 0, 0xB0, 7, track.volume));
  events.push_back(channelMessage(0, 0, 0xB0, 10, track.pan));
  events.push_back(channelMessage(0, 0, 0xB0, 91, track.reverb));
  // A program change carries a single data byte, so it cannot go through channelMessage, which
  // emits two.
  events.push_back(
      Event{0, 0, {static_cast<std::uint8_t>(0xC0 | track.channel), static_cast<std::uint8_t>(track.program)}});
  for (const Note& note : track.notes) {
    events.push_back(channelMessage(note.start, 2, 0x90, note.key, note.velocity));
    events.push_back(channelMessage(note.start + note.length, 1, 0x80, note.key, 0));
  }
  return trackChunk(std::move(events), endTick);
}

}  // namespace

std::vector<std::uint8_t> midiFileBytes(const Tune& tune) {
  int endTick = 0;
  for (const Track& track : tune.tracks) {
    // The track's end takes in trailing rests, which leave no note behind.
    endTick = std::max(endTick, track.end);
    for (const Note& note : track.notes) endTick = std::max(endTick, note.start + note.length);
  }
  Bytes file{'M', 'T', 'h', 'd'};
  appendBigEndian(file, 6, 4);
  appendBigEndian(file, 1, 2);  // format 1: simultaneous tracks
  // The extra one counts the conductor track.
  appendBigEndian(file, static_cast<std::uint32_t>(tune.tracks.size() + 1), 2);
  appendBigEndian(file, kTicksPerQuarter, 2);
  const Bytes conductor = conductorTrack(tune, endTick);
  file.insert(file.end(), conductor.begin(), conductor.end());
  for (const Track& track : tune.tracks) {
    const Bytes chunk = noteTrack(track, endTick);
    file.insert(file.end(), chunk.begin(), chunk.end());
  }
  return file;
}

}  // namespace tune
