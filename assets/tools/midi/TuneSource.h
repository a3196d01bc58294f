// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a tune written as text. One setting or one run of notes per line:
//
//   tempo 138              quarter notes per minute
//   time 4/4               bar length; every bar closed by '|' must fill it
//   track Melodie          starts a track; the lines below belong to it
//   instrument 13          General MIDI instrument, numbered 1..128 as in GM lists
//   channel 1              MIDI channel 1..16 (10 plays drums)
//   volume 100             channel volume 0..127;  pan 0..127 (64 centre);  reverb 0..127
//   velocity 90            key velocity of the notes that follow, 1..127
//   gate 85                percent of each note's length the key is held, 1..100
//   | C5/4 D5/4 E5/4 F5/4 | G5/2 G5/2 |
//
// A note is pitch/length: pitch C4 is middle C (key 60), accidentals '#' and
// 'b' follow the letter (F#4, Bb3), a plain number is a key number (49/1 is a
// crash cymbal on channel 10), 'r' is a rest, and pitches joined by '+' sound
// together (C3+E3+G3/2). The length is 1, 2, 4, 8, 16, 32 or 64 for whole to
// sixty-fourth notes; '.' dots it, 't' makes it a triplet (8t). "@110" after a
// note sets that note's velocity. '#' at the start of a word begins a comment.

#include <stdexcept>
#include <string_view>

#include "Tune.h"

namespace tune {

class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws SourceError naming the line of the first mistake.
Tune parseTune(std::string_view text);

}  // namespace tune
