// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SettingsRecord.h"

#include <gtest/gtest.h>

using core::SettingsBytes;

namespace {

// Builds the record by hand, past storeLastPatternFile, so that the length byte can contradict the
// bytes. Byte 3 is the length and the path starts at byte 4; with at most 250 bytes it ends at
// byte 253.
SettingsBytes recordWithPath(const QByteArray& bytes, std::uint8_t lengthByte) {
  SettingsBytes record{};
  record[3] = lengthByte;
  for (qsizetype i = 0; i < bytes.size() && i < 250; ++i) record[std::size_t(4 + i)] = std::uint8_t(bytes[i]);
  return record;
}

TEST(SettingsRecord, FlagsAreTheFirstThreeBytesCopiedAsTheyAre) {
  SettingsBytes record{};
  // A filler other than zero shows a write that goes too far: byte 3 must still be 0xEE after the
  // three flags. The 2 checks that a flag is not turned into 1.
  record.fill(0xEE);
  core::storeFlags(record, {1, 0, 2});
  EXPECT_EQ(record[0], 1);
  EXPECT_EQ(record[1], 0);
  EXPECT_EQ(record[2], 2);
  EXPECT_EQ(record[3], 0xEE);

  const core::SettingsFlags read = core::flagsOf(record);
  EXPECT_EQ(read.soundOn, 1);
  EXPECT_EQ(read.orderedMode, 0);
  EXPECT_EQ(read.hideScore, 2);
}

TEST(SettingsRecord, APathIsStoredAsItsLengthAndItsUtf8Bytes) {
  SettingsBytes record{};
  const QString path = "/home/lehrerin/Reihen/Bäume.zrn";
  core::storeLastPatternFile(record, path);

  const QByteArray utf8 = path.toUtf8();
  // The length counts bytes, not characters: this path has 31 characters but 32 bytes, because "ä"
  // takes two.
  ASSERT_EQ(record[3], utf8.size());
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(record.data() + 4), utf8.size()), utf8);
  EXPECT_EQ(record[std::size_t(4 + utf8.size())], 0);
  EXPECT_EQ(core::lastPatternFileOf(record), path);
}

struct PathCase {
  const char* name;
  QString path;
  // What reads back after the cut. It is always a beginning of the path: once "ä" is dropped at
  // 249 bytes, the "x" behind it does not move up, though one byte is free.
  QString stored;
};

void PrintTo(const PathCase& path, std::ostream* out) { *out << path.name; }

class StoredPath : public testing::TestWithParam<PathCase> {};

TEST_P(StoredPath, IsCutTo250BytesWithoutSplittingACharacter) {
  SettingsBytes record{};
  core::storeLastPatternFile(record, GetParam().path);
  EXPECT_EQ(record[3], GetParam().stored.toUtf8().size());
  EXPECT_EQ(core::lastPatternFileOf(record), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, StoredPath,
    testing::Values(PathCase{"empty", "", ""}, PathCase{"exactly250", QString(250, 'a'), QString(250, 'a')},
                    PathCase{"longer", QString(300, 'b'), QString(250, 'b')},
                    // "ä" takes two bytes: at 249 + 2 it no longer fits whole.
                    PathCase{"umlautAcrossTheEnd", QString(249, 'c') + "äx", QString(249, 'c')},
                    PathCase{"umlautAtTheEnd", QString(248, 'd') + "äx", QString(248, 'd') + "ä"},
                    // A four-byte character (a surrogate pair in QString) is kept whole or dropped whole.
                    PathCase{"emojiAcrossTheEnd", QString(247, 'e') + QString::fromUtf8("\xF0\x9F\x90\x9E"),
                             QString(247, 'e')}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(SettingsRecord, AShorterPathLeavesTheRestOfTheLongerOneBehindItsLength) {
  SettingsBytes record{};
  core::storeLastPatternFile(record, "/lang/langer/Pfad.zrn");
  core::storeLastPatternFile(record, "/kurz.zrn");
  EXPECT_EQ(core::lastPatternFileOf(record), "/kurz.zrn");
  EXPECT_EQ(record[3], 9);
  // The first path has 21 bytes and the second overwrites 9, so 12 remain. Only the length byte
  // keeps them out of the path that is read.
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(record.data() + 4 + 9), 12), QByteArray("ger/Pfad.zrn"));
}

TEST(SettingsRecord, ALengthByteAbove250ReadsAs250Characters) {
  // A length of 255 would reach beyond the 250 bytes a path may take, so reading has to limit it.
  const SettingsBytes record = recordWithPath(QByteArray(250, 'z'), 255);
  EXPECT_EQ(core::lastPatternFileOf(record), QString(250, 'z'));
}

TEST(SettingsRecord, BytesThatAreNotUtf8ReadAsLatin1) {
  // "Bäume" as an 8-bit system would have written it.
  const SettingsBytes record = recordWithPath(QByteArray("C:\\B\xE4ume.zrn"), 12);
  // 0xE4 would open a three-byte UTF-8 sequence, but "u" cannot continue one. The whole path is
  // then read as Latin-1, where 0xE4 is "ä", and its 12 bytes give 12 characters.
  EXPECT_EQ(core::lastPatternFileOf(record), QString::fromUtf8("C:\\Bäume.zrn"));
}

}  // namespace
