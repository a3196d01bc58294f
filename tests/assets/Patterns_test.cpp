// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped pattern library: every source in assets/patterns/src must have
// become a 132-byte ".zrn" in the game's "Reihen" folder that reads back, through
// the game's own codec, as exactly the picture drawn in the source.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "assets/tools/zrn/PatternSource.h"
#include "core/PatternRecord.h"

namespace {

namespace fs = std::filesystem;

// Two independent readings of the same drawing meet here. Source paths are listed and sorted, each
// text is read into a plain picture and three colour numbers, and the built file with the same
// stem is loaded into a core::PatternRecord whose colour and cells must match. The remaining tests
// feed inline strings to zrn::parsePatternSource and touch no files, covering the cell layout, the
// colour packing and the line number reported for each kind of malformed source.
const fs::path kSourceDir = fs::path(KOLVEX_SOURCE_DIR) / "assets" / "patterns" / "src";
const fs::path kPatternDir = fs::path(KOLVEX_GAME_DIR) / "Reihen";

std::string readText(const fs::path& path) {
  // Binary mode matters because this reads the .zrn records as well as the text sources: newline
  // translation would alter record bytes. A file that cannot be opened yields an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The source as a person reads it, deliberately not through zrn::parsePatternSource,
// so a fault shared by tool and parser cannot hide itself: picture[row][column].
struct DrawnPattern {
  std::vector<std::string> picture;
  // Stays -1 until a colour line is read, which is how a source without one is told apart from
  // black.
  int red = -1, green = -1, blue = -1;
};

DrawnPattern readDrawing(const fs::path& path) {
  DrawnPattern drawn;
  std::istringstream lines(readText(path));
  for (std::string line; std::getline(lines, line);) {
    // The binary read keeps the carriage return of CRLF sources; left in place, it would make the
    // row test below reject every picture row.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("color:", 0) == 0) {
      std::istringstream(line.substr(6)) >> drawn.red >> drawn.green >> drawn.blue;
    } else if (!line.empty() && line.find_first_not_of("#.") == std::string::npos) {
      // A comment such as "# L-shape" also starts with '#', but its other characters keep it out
      // of the picture.
      drawn.picture.push_back(line);
    }
  }
  return drawn;
}

std::vector<fs::path> patternSources() {
  std::vector<fs::path> sources;
  for (const auto& entry : fs::directory_iterator(kSourceDir)) {
    if (entry.path().extension() == ".txt") sources.push_back(entry.path());
  }
  // Directory iteration order is unspecified, so sorting keeps the order of failures the same
  // between runs.
  std::sort(sources.begin(), sources.end());
  return sources;
}

TEST(ShippedPatterns, AtLeastThirtyPatternsAreShippedAndEachWasBuilt) {
  const auto sources = patternSources();
  // The minimum also guards the loops over the sources, which would pass without checking anything
  // if the folder were empty.
  EXPECT_GE(sources.size(), 30u);
  for (const auto& source : sources) {
    const fs::path built = kPatternDir / (source.stem().string() + ".zrn");
    EXPECT_TRUE(fs::is_regular_file(built)) << built;
  }
}

TEST(ShippedPatterns, EveryBuiltFileHoldsTheColourAndPictureOfItsSource) {
  for (const auto& source : patternSources()) {
    SCOPED_TRACE(source.filename().string());
    const DrawnPattern drawn = readDrawing(source);
    // Fatal, because the loops further down index rows 0 to 9 directly.
    ASSERT_EQ(drawn.picture.size(), 10u);
    ASSERT_GE(drawn.red, 0);

    const fs::path built = kPatternDir / (source.stem().string() + ".zrn");
    ASSERT_TRUE(fs::is_regular_file(built)) << built;
    // Must come before the copy below, which writes as many bytes as the file holds into the
    // record's fixed storage.
    ASSERT_EQ(fs::file_size(built), core::kPatternFileSize);
    const std::string bytes = readText(built);
    core::PatternRecord record;
    std::copy(bytes.begin(), bytes.end(), record.bytes.begin());

    for (std::size_t i = 0; i < core::kColorOffset; ++i) EXPECT_EQ(record.bytes[i], 0) << "reserved byte " << i;
    EXPECT_EQ(record.color(),
              std::uint32_t(drawn.red) | std::uint32_t(drawn.green) << 8 | std::uint32_t(drawn.blue) << 16);

    const core::Cells cells = record.cells();
    for (std::size_t row = 0; row < 10; ++row) {
      for (std::size_t column = 0; column < 10; ++column) {
        const std::uint8_t expected = drawn.picture[row][column] == '#' ? 1 : 0;
        // Cells run down each column in turn: row 2, column 3 is cell 3 * 10 + 2 = 32.
        EXPECT_EQ(cells[column * 10 + row], expected) << "row " << row << ", column " << column;
      }
    }
    const auto fields = std::count_if(cells.begin(), cells.end(), [](std::uint8_t c) { return c != 0; });
    // A child needs something to paint, and not the whole board.
    EXPECT_GE(fields, 1);
    EXPECT_LE(fields, 70);
  }
}

// A lopsided drawing: a transposed or mirrored reading would move these cells.
TEST(PatternSourceParser, StoresTheDrawingColumnByColumnWithRedInTheLowestByte) {
  const auto record = zrn::parsePatternSource(
      "# L-shape\n"
      "color: 10 20 30\n"
      "#.........\n#.........\n#.........\n..........\n..........\n"
      "..........\n..........\n..........\n..........\n.........#\n");
  // 10 is 0x0A, 20 is 0x14 and 30 is 0x1E, with blue ending up in the highest of the three bytes.
  EXPECT_EQ(record.color(), 0x1E140Au);
  const auto cells = record.cells();
  EXPECT_EQ(std::count(cells.begin(), cells.end(), 1), 4);
  EXPECT_EQ(cells[0], 1);   // row 0, column 0
  EXPECT_EQ(cells[1], 1);   // row 1, column 0
  EXPECT_EQ(cells[2], 1);   // row 2, column 0
  EXPECT_EQ(cells[99], 1);  // row 9, column 9
  EXPECT_EQ(cells[10], 0);  // row 0, column 1 would be set by a row-by-row layout
}

TEST(PatternSourceParser, RejectsMalformedSourcesWithTheLineAtFault) {
  std::string rows9;
  for (int i = 0; i < 9; ++i) rows9 += "..........\n";
  const std::string good = "color: 1 2 3\n" + rows9 + "....#.....\n";
  // The base text must be accepted first, or the rejections below could come from a fault they all
  // share.
  ASSERT_NO_THROW(zrn::parsePatternSource(good));

  struct Case {
    const char* what;
    std::string text;
    std::size_t line;
  };
  const std::vector<Case> cases = {
      {"nine rows", "color: 1 2 3\n" + rows9, 0},
      {"eleven rows", good + "..........\n", 12},
      {"short row", "color: 1 2 3\n" + rows9 + "....#....\n", 11},
      {"long row", "color: 1 2 3\n" + rows9 + "....#......\n", 11},
      {"bad character", "color: 1 2 3\n" + rows9 + "....X.....\n", 11},
      {"missing colour", rows9 + "....#.....\n", 0},
      {"colour out of range", "color: 1 256 3\n" + rows9 + "....#.....\n", 1},
      {"colour with two numbers", "color: 1 2\n" + rows9 + "....#.....\n", 1},
      {"second colour", good + "color: 4 5 6\n", 12},
      {"misspelt setting", "colour: 1 2 3\n" + rows9 + "....#.....\n", 1},
      {"empty picture", "color: 1 2 3\n" + rows9 + "..........\n", 0},
  };
  for (const auto& c : cases) {
    try {
      zrn::parsePatternSource(c.text);
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const zrn::SourceError& e) { EXPECT_EQ(e.line(), c.line) << c.what << ": " << e.what(); }
  }
}

}  // namespace
