// zrnc: turns one pattern source (see PatternSource.h) into a 132-byte ".zrn" file.
// Usage: zrnc <source.txt> <output.zrn>
// Exits non-zero with "file:line: message" so a bad source stops the build.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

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

  std::ifstream in(source, std::ios::binary);
  if (!in) return fail("cannot read " + source.string());
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

  patterns::PatternRecord record;
  try {
    record = zrn::parsePatternSource(text);
  } catch (const zrn::SourceError& e) {
    const std::string where = e.line() ? source.string() + ":" + std::to_string(e.line()) : source.string();
    return fail(where + ": " + e.what());
  }

  // Written beside the target and renamed over it, so an interrupted build
  // never leaves a short file that the game would reject.
  const std::filesystem::path partial = output.string() + ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(record.bytes.data()), std::streamsize(record.bytes.size()));
    if (!out.flush()) return fail("cannot write " + partial.string());
  }
  std::error_code ec;
  std::filesystem::rename(partial, output, ec);
  if (ec) return fail("cannot rename " + partial.string() + " to " + output.string() + ": " + ec.message());
  return 0;
}
