// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers shared by the pattern file and designer tests.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>

#include "core/Field.h"

namespace pattern_tests {

// Two patterns drawn as ten rows of ten squares ('#' belongs to the pattern).
inline constexpr std::array<const char*, 10> kHeartRows{"..........", ".##...##..", "#..#.#..#.", "#...#...#.",
                                                        ".#.....#..", "..#...#...", "...#.#....", "....#.....",
                                                        "..........", ".........."};
// A heart filled in, as the printouts and worksheets show one.
inline constexpr std::array<const char*, 10> kFilledHeartRows{"..........", ".##...##..", "####.####.", "#########.",
                                                              "#########.", ".#######..", "..#####...", "...###....",
                                                              "....#.....", ".........."};
inline constexpr std::array<const char*, 10> kStairsRows{"#.........", "##........", "###.......", "####......",
                                                         "#####.....", "######....", "#######...", "########..",
                                                         "#########.", "##########"};

// The numbers (1..100) of the fields whose grid entry is not 0.
inline std::set<int> fieldsOf(const core::Grid& grid) {
  std::set<int> out;
  for (int c = 0; c < 10; ++c)
    for (int r = 0; r < 10; ++r)
      if (grid[std::size_t(core::gridIndex({c, r}))] != 0) out.insert(core::fieldNumber({c, r}));
  return out;
}

// The numbers (1..100) of the '#' squares of ten drawn rows, counted as the
// hundred-field is: row by row, from 1 at the top left.
inline std::set<int> fieldsOfRows(const std::array<const char*, 10>& rows) {
  std::set<int> out;
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c)
      if (rows[std::size_t(r)][c] == '#') out.insert(r * 10 + c + 1);
  return out;
}

inline QByteArray fileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("test cannot read " + path.toStdString());
  return file.readAll();
}

inline void writeFileBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    throw std::runtime_error("test cannot write " + path.toStdString());
}

template <std::size_t N>
QByteArray toByteArray(const std::array<std::uint8_t, N>& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(N));
}

}  // namespace pattern_tests
