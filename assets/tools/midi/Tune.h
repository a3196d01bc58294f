// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tune as the MIDI compiler sees it: tracks of notes on a tick grid.

#include <string>
#include <vector>

namespace tune {

// Every time and length below is in ticks; a quarter note is this many ticks.
inline constexpr int kTicksPerQuarter = 480;

struct Note {
  int start = 0;      // ticks from the beginning of the tune
  int length = 0;     // ticks the key is held down
  int key = 60;       // MIDI key number, 60 is middle C (C4)
  int velocity = 90;  // 1..127
};

struct Track {
  std::string name;
  int channel = 0;   // 0..15; 9 is the General MIDI drum channel
  int program = 0;   // 0..127, the General MIDI instrument number minus one
  int volume = 100;  // channel volume controller, 0..127
  int pan = 64;      // 0 left, 64 centre, 127 right
  int reverb = 40;   // reverb send, 0..127
  int end = 0;       // ticks where the track's last note or rest ends
  std::vector<Note> notes;
};

struct Tune {
  int tempo = 120;      // quarter notes per minute
  int beatsPerBar = 4;  // time signature numerator
  int beatUnit = 4;     // time signature denominator: 2, 4, 8 or 16
  std::vector<Track> tracks;
};

}  // namespace tune
