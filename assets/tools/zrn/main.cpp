// zrnc: turns one pattern source (see PatternSource.h) into a 132-byte ".zrn" file.
// Usage: zrnc <source.txt> <output.zrn>
// Exits non-zero with "file:line: message" so a bad source stops the build.

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "assets/tools/common/ToolFiles.h"
#include "assets/tools/zrn/PatternSource.h"

namespace {

int fail(const std::string& message) {
  std::cerr << "zrnc: " << message << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return fail("usage: zrnc <source.txt> <output.zrn>");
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
