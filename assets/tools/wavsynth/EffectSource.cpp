// SPDX-License-Identifier: GPL-3.0-or-later
#include "EffectSource.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string>
#include <vector>

namespace effect {
namespace {

// Turns the text of a sound effect into an Effect, one line at a time. Each line is cut at its
// first '#', split into words and passed to readLine, which either changes one setting of the
// effect or has parseTone build a tone from key=value words. Every number goes through parseValue,
// which enforces its range. Settings not mentioned keep the defaults of the structs, and
// conditions that involve the whole effect are checked after the last line.
std::vector<std::string> wordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line.substr(0, line.find('#')));
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

// The range test is written as a negation because from_chars accepts "nan", for which both
// comparisons are false; this way it is refused. Trailing characters are an error too.
double parseValue(std::string_view word, double low, double high, const std::string& what) {
  double value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  if (word.empty() || error != std::errc{} || stop != end || !(value >= low && value <= high)) {
    std::ostringstream message;
    message << what << " must be a number from " << low << " to " << high << ", not \"" << word << "\"";
    throw SourceError(message.str());
  }
  return value;
}

// Splits at commas, then each pair at its colon: "1:1,2.5:0.4" gives two partials, the second at
// 2.5 times the tone's frequency. An empty list or a trailing comma leaves an empty pair, which
// has no colon and is rejected.
std::vector<Partial> parsePartials(std::string_view list) {
  std::vector<Partial> partials;
  std::size_t from = 0;
  while (from <= list.size()) {
    const std::size_t comma = std::min(list.find(',', from), list.size());
    const std::string_view pair = list.substr(from, comma - from);
    const std::size_t colon = pair.find(':');
    if (colon == std::string_view::npos)
      throw SourceError("a partial is ratio:level, not \"" + std::string(pair) + "\"");
    partials.push_back(Partial{parseValue(pair.substr(0, colon), 0.01, 64, "a partial's ratio"),
                               parseValue(pair.substr(colon + 1), 0, 1000, "a partial's level")});
    from = comma + 1;
  }
  return partials;
}

// Starts at the second word, as the first is "tone" itself. Keys may come in any order, and a
// repeated key overwrites the earlier value.
Tone parseTone(const std::vector<std::string>& words) {
  Tone tone;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::size_t equals = words[i].find('=');
    if (equals == std::string::npos) throw SourceError("a tone's settings are key=value, not \"" + words[i] + "\"");
    const std::string key = words[i].substr(0, equals);
    const std::string_view value = std::string_view(words[i]).substr(equals + 1);
    if (key == "at") {
      tone.at = parseValue(value, 0, 60, "at");
    } else if (key == "freq") {
      tone.frequency = parseValue(value, 1, 20000, "freq");
    } else if (key == "glide") {
      // The lower limit is 1, so a steady pitch, stored as 0, is obtained only by leaving the key
      // out.
      tone.glideTo = parseValue(value, 1, 20000, "glide");
    } else if (key == "glidetime") {
      tone.glideTime = parseValue(value, 0.001, 60, "glidetime");
    } else if (key == "attack") {
      tone.attack = parseValue(value, 0.0001, 10, "attack");
    } else if (key == "decay") {
      tone.decay = parseValue(value, 0.001, 60, "decay");
    } else if (key == "level") {
      tone.level = parseValue(value, 0, 1000, "level");
    } else if (key == "partials") {
      // Replaces the default single partial instead of adding to it.
      tone.partials = parsePartials(value);
    } else {
      throw SourceError("a tone has no setting \"" + key + "\"");
    }
  }
  return tone;
}

void readLine(const std::vector<std::string>& words, Effect& effect) {
  const std::string& head = words.front();
  if (head == "tone") {
    // Handled before the word count is checked, because a tone takes any number of settings, even
    // none.
    effect.tones.push_back(parseTone(words));
    return;
  }
  if (words.size() != 2) throw SourceError("\"" + head + "\" takes one value");
  if (head == "rate") {
    // A fractional rate is cut to a whole number: 22050.5 becomes 22050.
    effect.sampleRate = static_cast<int>(parseValue(words[1], 8000, 192000, "the rate"));
  } else if (head == "length") {
    effect.length = parseValue(words[1], 0.001, 60, "the length");
  } else if (head == "peak") {
    effect.peakDb = parseValue(words[1], -60, 0, "the peak");
  } else if (head == "fade") {
    effect.fade = parseValue(words[1], 0, 60, "the fade");
  } else {
    throw SourceError("unknown setting \"" + head + "\"");
  }
}

}  // namespace

Effect parseEffect(std::string_view text) {
  Effect effect;
  std::istringstream in{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::vector<std::string> words = wordsOf(line);
    if (words.empty()) continue;
    try {
      readLine(words, effect);
    } catch (const SourceError& error) { throw SourceError("line " + std::to_string(number) + ": " + error.what()); }
  }
  if (effect.tones.empty()) throw SourceError("the effect has no tone");
  // Compared only at the end because the two lines may come in either order. The defaults count
  // too: a length of 0.02 without a "fade" line fails against the default fade of 0.03.
  if (effect.fade > effect.length) throw SourceError("the fade is longer than the effect");
  return effect;
}

}  // namespace effect
