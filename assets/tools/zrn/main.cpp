// SPDX-License-Identifier: GPL-3.0-or-later
// zrnc: turns one pattern source (see PatternSource.h) into a 132-byte ".zrn" file,
// and lists the fields of a ".zrn" file for the scripts that play the real game.
// Usage: zrnc <source.txt> <output.zrn>
//        zrnc --fields <pattern.zrn>   prints "number column row" for every field
//                                      of the pattern, in ascending number order
// Exits non-zero with "file:line: message" so a bad source stops the build.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "assets/tools/common/ToolFiles.h"
#include "assets/tools/zrn/PatternSource.h"
#include "core/Field.h"

namespace {

int fail(const std::string& message) {
  std::cerr << "zrnc: " << message << '\n';
  return 1;
}

}  // namespace

// The fields in the order an ascending round asks for them.
int listFields(const std::filesystem::path& file) {
  std::string bytes;
  try {
    bytes = tools::readSourceFile(file);
  } catch (const std::exception&) { return fail("cannot read " + file.string()); }
  if (bytes.size() < core::kPatternFileSize) return fail(file.string() + ": shorter than a pattern file");
  core::PatternRecord record;
  std::copy_n(bytes.begin(), core::kPatternFileSize, record.bytes.begin());
  const core::Cells cells = record.cells();
  for (int number = 1; number <= 100; ++number) {
    const core::Field field = core::fieldOfNumber(number);
    if (cells[std::size_t(core::gridIndex(field))] != 0)
      std::cout << number << ' ' << field.column << ' ' << field.row << '\n';
  }
  return 0;
}

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--fields") return listFields(argv[2]);
  if (argc != 3) return fail("usage: zrnc <source.txt> <output.zrn> | zrnc --fields <pattern.zrn>");
  const std::filesystem::path source = argv[1];
  const std::filesystem::path output = argv[2];

  std::string text;
  try {
    text = tools::readSourceFile(source);
  } catch (const std::exception&) { return fail("cannot read " + source.string()); }

  core::PatternRecord record;
  try {
    record = zrn::parsePatternSource(text);
  } catch (const zrn::SourceError& e) {
    const std::string where = e.line() ? source.string() + ":" + std::to_string(e.line()) : source.string();
    return fail(where + ": " + e.what());
  }

  try {
    tools::writeFileReplacing(output, record.bytes.data(), record.bytes.size());
  } catch (const std::exception& e) { return fail(output.string() + ": " + e.what()); }
  return 0;
}
