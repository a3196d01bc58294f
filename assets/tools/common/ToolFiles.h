// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File handling shared by the build-time asset tools.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace tools {

// The whole content of a source file.
inline std::string readSourceFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the file");
  return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Written beside the target and renamed over it, so an interrupted or failed
// build never leaves a half-written file that looks up to date.
inline void writeFileReplacing(const std::filesystem::path& target, const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path partial = target.string() + ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out.flush()) throw std::runtime_error("cannot write " + partial.string());
  }
  std::filesystem::rename(partial, target);
}

inline void writeFileReplacing(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes) {
  writeFileReplacing(target, bytes.data(), bytes.size());
}

}  // namespace tools
