// SPDX-License-Identifier: GPL-3.0-or-later
#include "TuneSource.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace tune {
namespace {

// What the lines below a "track" line change, besides the track itself.
struct TrackCursor {
  int position = 0;  // ticks where the next note starts
  int velocity = 90;
  int gatePercent = 90;
  std::optional<int> barStart;  // ticks of the last '|', none before the first
};

std::vector<std::string> wordsOf(const std::string& line) {
  // '#' begins a comment only at the start of a word, so "F#4" stays a note.
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string word;
  while (in >> word) {
    if (word.front() == '#') break;
    words.push_back(word);
  }
  return words;
}

// The whole word has to be consumed, so "12x", "+5", an empty word and a number too large for an
// int all end in the same error. The limits are inclusive, and the text in what becomes the start
// of the message.
int parseNumber(std::string_view word, int low, int high, const char* what) {
  int value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  if (word.empty() || error != std::errc{} || stop != end || value < low || value > high) {
    throw SourceError(std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
                      std::to_string(high) + ", not \"" + std::string(word) + "\"");
  }
  return value;
}

// A leading digit selects a plain key number; anything else is read as letter, accidentals,
// octave. Bb3 is 11 for B, minus 1 for the flat, plus 48 for the octave, which makes 58.
int parseKey(std::string_view word) {
  if (word.empty()) throw SourceError("a pitch is missing");
  if (std::isdigit(static_cast<unsigned char>(word.front()))) return parseNumber(word, 0, 127, "a key number");
  // Semitones above C of the letters A to G.
  constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(word.front())));
  if (letter < 'A' || letter > 'G') throw SourceError("\"" + std::string(word) + "\" is not a pitch");
  int key = kSteps[letter - 'A'];
  std::size_t i = 1;
  // Accidentals may repeat, each moving the key by one semitone. Only the letter is
  // case-insensitive: a 'b' after it is always a flat.
  for (; i < word.size() && (word[i] == '#' || word[i] == 'b'); ++i) key += word[i] == '#' ? 1 : -1;
  // Octave -1 begins at key 0, hence the added one: C4 is 12 * 5 = 60.
  key += 12 * (parseNumber(word.substr(i), -1, 9, "an octave") + 1);
  // The octave limits alone are not enough: G9 is 127 and passes, while G#9 would be 128 and Cb-1
  // would be -1.
  if (key < 0 || key > 127) throw SourceError("\"" + std::string(word) + "\" is outside the MIDI keys");
  return key;
}

// Leading digits give the note value and the marks after them modify it. A word without digits
// fails in parseNumber, since its empty part is not a number.
int parseLength(std::string_view word) {
  std::size_t digits = 0;
  while (digits < word.size() && std::isdigit(static_cast<unsigned char>(word[digits]))) ++digits;
  const int division = parseNumber(word.substr(0, digits), 1, 64, "a note length");
  // A power of two has a single bit set, so clearing the lowest one must leave zero.
  if ((division & (division - 1)) != 0) throw SourceError("a note length must be 1, 2, 4, 8, 16, 32 or 64");
  const int plain = 4 * kTicksPerQuarter / division;
  int ticks = plain;
  int addition = plain;
  bool triplet = false;
  // Each dot adds half of what was added before: "4." is 480 + 240 = 720 ticks and "4.." is 840.
  // The 't' may stand before or after the dots, but only once.
  for (const char mark : word.substr(digits)) {
    if (mark == '.') {
      addition /= 2;
      ticks += addition;
    } else if (mark == 't' && !triplet) {
      triplet = true;
    } else {
      throw SourceError("\"" + std::string(word) + "\" is not a note length");
    }
  }
  if (triplet) {
    // Ticks are whole, so the length must divide by three. "8t" turns 240 into 160, three of which
    // fill a quarter; "64.." comes to 52 ticks and is refused.
    if (ticks % 3 != 0) throw SourceError("\"" + std::string(word) + "\" is too short for a triplet");
    ticks = ticks * 2 / 3;
  }
  return ticks;
}

// Handles one word of the form pitches/length, optionally followed by @velocity. All pitches of a
// chord share start, length and velocity, and the cursor moves once for the whole word.
void addNotes(const std::string& word, Track& track, TrackCursor& cursor) {
  const std::size_t slash = word.find('/');
  if (slash == std::string::npos) throw SourceError("\"" + word + "\" needs a length, as in C4/4");
  std::string_view lengthPart = std::string_view(word).substr(slash + 1);
  int velocity = cursor.velocity;
  // The velocity is cut off before parseLength sees the text. It goes into a local copy, so the
  // cursor's velocity still applies to the next word.
  if (const std::size_t at = lengthPart.find('@'); at != std::string_view::npos) {
    velocity = parseNumber(lengthPart.substr(at + 1), 1, 127, "a velocity");
    lengthPart = lengthPart.substr(0, at);
  }
  const int length = parseLength(lengthPart);
  const std::string_view pitches = std::string_view(word).substr(0, slash);
  if (pitches != "r") {
    // With a gate of 90 a quarter is held for 432 of its 480 ticks. The minimum of one keeps a
    // short note with a small gate from having no duration at all.
    const int held = std::max(1, length * cursor.gatePercent / 100);
    std::size_t from = 0;
    // The comparison includes the end so that a trailing '+' yields an empty pitch, which parseKey
    // rejects. Without another '+', plus becomes the size and from moves past it, ending the loop.
    while (from <= pitches.size()) {
      const std::size_t plus = std::min(pitches.find('+', from), pitches.size());
      track.notes.push_back(Note{cursor.position, held, parseKey(pitches.substr(from, plus - from)), velocity});
      from = plus + 1;
    }
  }
  // The next note starts after the full length, not after the held part; the gap is what the gate
  // leaves silent. Rests advance the cursor and the track's end too.
  cursor.position += length;
  track.end = cursor.position;
}

void closeBar(const Tune& tune, TrackCursor& cursor) {
  // A bar line right after another one is the same line written twice, as
  // where one line of notes ends with '|' and the next begins with it.
  if (cursor.barStart && cursor.position == *cursor.barStart) return;
  // Both 3/4 and 6/8 give 1440 ticks. The signature is the one read so far, so a "time" line has
  // to precede the bars it governs.
  const int barTicks = tune.beatsPerBar * 4 * kTicksPerQuarter / tune.beatUnit;
  // Before the first '|' there is no start to measure from, so notes ahead of it form an upbeat of
  // whatever length and go unchecked.
  if (cursor.barStart && cursor.position - *cursor.barStart != barTicks) {
    // Hundredths of a quarter are kept as an integer and printed digit by digit: 1680 ticks give
    // 350, shown as 3.50.
    const int quarters100 = (cursor.position - *cursor.barStart) * 100 / kTicksPerQuarter;
    throw SourceError("this bar lasts " + std::to_string(quarters100 / 100) + "." +
                      std::to_string(quarters100 % 100 / 10) + std::to_string(quarters100 % 10) +
                      " quarter notes, not a full bar of " + std::to_string(tune.beatsPerBar) + "/" +
                      std::to_string(tune.beatUnit));
  }
  cursor.barStart = cursor.position;
}

// Looks at the channels the earlier tracks hold now, including those set by a "channel" line, and
// returns the lowest one not in use.
int nextFreeChannel(const Tune& tune) {
  for (int channel = 0; channel < 16; ++channel) {
    if (channel == 9) continue;  // the drums' channel is chosen on purpose only
    bool used = false;
    for (const Track& track : tune.tracks) used = used || track.channel == channel;
    if (!used) return channel;
  }
  throw SourceError("more tracks than MIDI channels");
}

// Settings of the tune and new tracks are handled first, since they need no current track.
// Whatever follows applies to the track opened last.
void readLine(const std::vector<std::string>& words, Tune& tune, std::vector<TrackCursor>& cursors) {
  const std::string& head = words.front();
  const auto setting = [&](int low, int high, const char* what) {
    if (words.size() != 2) throw SourceError("\"" + head + "\" takes one value");
    return parseNumber(words[1], low, high, what);
  };
  if (head == "tempo") {
    tune.tempo = setting(20, 400, "the tempo");
    return;
  }
  if (head == "time") {
    const std::size_t slash = words.size() == 2 ? words[1].find('/') : std::string::npos;
    if (slash == std::string::npos) throw SourceError("\"time\" takes a signature such as 4/4");
    tune.beatsPerBar = parseNumber(std::string_view(words[1]).substr(0, slash), 1, 32, "the beats per bar");
    tune.beatUnit = parseNumber(std::string_view(words[1]).substr(slash + 1), 1, 16, "the beat unit");
    if (tune.beatUnit != 2 && tune.beatUnit != 4 && tune.beatUnit != 8 && tune.beatUnit != 16) {
      throw SourceError("the beat unit must be 2, 4, 8 or 16");
    }
    return;
  }
  if (head == "track") {
    Track track;
    for (std::size_t i = 1; i < words.size(); ++i) track.name += (i > 1 ? " " : "") + words[i];
    // Chosen before the track is added; otherwise its own default channel 0 would count as taken.
    track.channel = nextFreeChannel(tune);
    tune.tracks.push_back(std::move(track));
    // Tracks and cursors grow together, so the last cursor belongs to the last track. Each track
    // therefore starts at tick 0 with the default velocity and gate.
    cursors.emplace_back();
    return;
  }
  if (tune.tracks.empty()) throw SourceError("notes and track settings need a \"track\" line above them");
  Track& track = tune.tracks.back();
  TrackCursor& cursor = cursors.back();
  if (head == "instrument") {
    track.program = setting(1, 128, "the instrument") - 1;
  } else if (head == "channel") {
    track.channel = setting(1, 16, "the channel") - 1;
  } else if (head == "volume") {
    track.volume = setting(0, 127, "the volume");
  } else if (head == "pan") {
    track.pan = setting(0, 127, "the pan");
  } else if (head == "reverb") {
    track.reverb = setting(0, 127, "the reverb");
  } else if (head == "velocity") {
    cursor.velocity = setting(1, 127, "the velocity");
  } else if (head == "gate") {
    cursor.gatePercent = setting(1, 100, "the gate");
  } else {
    // A first word that is no setting is itself a note or bar line, so the loop starts with it. A
    // misspelled setting ends up in addNotes and is reported there as a word without a length.
    for (const std::string& word : words) {
      if (word == "|") {
        closeBar(tune, cursor);
      } else {
        addNotes(word, track, cursor);
      }
    }
  }
}

}  // namespace

Tune parseTune(std::string_view text) {
  Tune tune;
  std::vector<TrackCursor> cursors;
  std::istringstream in{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::vector<std::string> words = wordsOf(line);
    if (words.empty()) continue;
    try {
      // Helpers throw without knowing where they are in the text; the line number is put in front
      // here.
      readLine(words, tune, cursors);
    } catch (const SourceError& error) { throw SourceError("line " + std::to_string(number) + ": " + error.what()); }
  }
  bool anyNote = false;
  // Rests add no notes, so a tune made only of rests is rejected as well.
  for (const Track& track : tune.tracks) anyNote = anyNote || !track.notes.empty();
  if (!anyNote) throw SourceError("the tune has no notes");
  return tune;
}

}  // namespace tune
