// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the editable text form of a pattern into the 132-byte pattern record.
//
// A source is ten picture rows of ten characters ('#' = field of the pattern,
// '.' = not), rows top to bottom and columns left to right as a child sees the
// board, plus one line "color: R G B" with ordinary 0..255 components. Lines
// starting with "# " are comments, blank lines are ignored. Everything else is
// an error: a pattern that silently came out wrong would only show up in the
// game, so the build must stop instead.
//
// Header-only so the build tool and the tests share exactly one reading.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Field.h"
#include "core/PatternRecord.h"

namespace zrn {

constexpr std::size_t kBoardSide = 10;

// Carries the 1-based source line the problem was found on (0 = the file as a whole).
class SourceError : public std::runtime_error {
 public:
  SourceError(std::size_t line, const std::string& what) : std::runtime_error(what), line_(line) {}
  std::size_t line() const { return line_; }

 private:
  std::size_t line_;
};

namespace detail {

inline std::string_view trimRight(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

inline std::uint32_t parseColor(std::string_view values, std::size_t lineNo) {
  std::istringstream in{std::string(values)};
  int rgb[3];
  for (int& c : rgb) {
    if (!(in >> c)) throw SourceError(lineNo, "colour needs three numbers: color: R G B");
    if (c < 0 || c > 255) throw SourceError(lineNo, "colour component " + std::to_string(c) + " is outside 0..255");
  }
  std::string rest;
  if (in >> rest) throw SourceError(lineNo, "unexpected text after the colour: '" + rest + "'");
  // The file keeps red in the lowest byte, the top byte zero.
  return std::uint32_t(rgb[0]) | (std::uint32_t(rgb[1]) << 8) | (std::uint32_t(rgb[2]) << 16);
}

}  // namespace detail

inline core::PatternRecord parsePatternSource(std::string_view text) {
  constexpr std::string_view kColorKey = "color:";
  core::Cells cells{};
  std::size_t rows = 0;
  std::size_t fields = 0;
  bool haveColor = false;
  std::uint32_t color = 0;

  std::size_t lineNo = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = detail::trimRight(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNo;

    if (line.empty() || line.substr(0, 2) == "# ") continue;
    if (line.substr(0, kColorKey.size()) == kColorKey) {
      if (haveColor) throw SourceError(lineNo, "second colour line");
      color = detail::parseColor(line.substr(kColorKey.size()), lineNo);
      haveColor = true;
      continue;
    }

    if (line.find(':') != std::string_view::npos) {
      throw SourceError(lineNo, "unknown setting '" + std::string(line) + "' (only color: R G B)");
    }
    if (rows == kBoardSide) throw SourceError(lineNo, "more than 10 picture rows");
    if (line.size() != kBoardSide) {
      throw SourceError(lineNo, "picture row has " + std::to_string(line.size()) + " characters, expected 10");
    }
    for (std::size_t col = 0; col < kBoardSide; ++col) {
      const char c = line[col];
      if (c != '#' && c != '.') {
        throw SourceError(lineNo, std::string("bad character '") + c + "' in picture row (use '#' or '.')");
      }
      if (c == '#') {
        cells[std::size_t(core::gridIndex(core::Field{int(col), int(rows)}))] = 1;
        ++fields;
      }
    }
    ++rows;
  }

  if (rows != kBoardSide) throw SourceError(0, "picture has " + std::to_string(rows) + " rows, expected 10");
  if (!haveColor) throw SourceError(0, "missing colour line: color: R G B");
  if (fields == 0) throw SourceError(0, "picture has no field marked '#'");

  core::PatternRecord record;
  record.setColor(color);
  record.setCells(cells);
  return record;
}

}  // namespace zrn
