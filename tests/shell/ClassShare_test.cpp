// SPDX-License-Identifier: GPL-3.0-or-later
// The portable folder on a class share, set up as the README says: the folder
// and "Reihen" belong to root and the class's group with 775, "Kolvex.ini"
// and the patterns with 664. Two children of the class take turns at one
// computer; each one's "Ende" and each one's save in the designer is on the
// disk afterwards, and the files stay the class's.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <ostream>

#include "core/Field.h"
#include "core/PatternRecord.h"
#include "tests/support/FileOwnership.h"
#include "tests/support/OrdinaryUserFileAccess.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestGame.h"

using testing_support::contentOf;
using testing_support::OrdinaryUserFileAccess;
using testing_support::Ownership;
using testing_support::ownershipOf;
using testing_support::TestGame;

namespace {

constexpr gid_t kClass = 61000;
constexpr uid_t kAnna = 61001;
constexpr uid_t kBen = 61002;

const std::array<const char*, 10> kHouse{"..........", "....##....", "...####...", "..######..", "..#....#..",
                                         "..#.##.#..", "..#.##.#..", "..######..", "..........", ".........."};

// A settings record as the game writes it.
QByteArray settingsRecord(std::uint8_t sound, std::uint8_t ordered, const QString& lastPattern) {
  QByteArray bytes(254, '\0');
  const QByteArray path = lastPattern.toLocal8Bit();
  bytes[0] = char(sound);
  bytes[1] = char(ordered);
  bytes[3] = char(path.size());
  std::copy(path.begin(), path.end(), bytes.begin() + 4);
  return bytes;
}

// The field numbers of the pattern file at `path`.
std::vector<int> fieldsIn(const QString& path) {
  const QByteArray bytes = contentOf(path);
  core::PatternRecord record;
  if (bytes.size() != qsizetype(record.bytes.size())) return {};
  std::copy(bytes.begin(), bytes.end(), record.bytes.begin());
  const core::Cells cells = record.cells();
  std::vector<int> fields;
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (cells[i]) fields.push_back(core::fieldNumber(core::Field{int(i) / 10, int(i) % 10}));
  std::sort(fields.begin(), fields.end());
  return fields;
}

void giveToTheClass(const QString& path, mode_t permissions) {
  const QByteArray name = QFile::encodeName(path);
  ASSERT_EQ(::chown(name.constData(), 0, kClass), 0) << name.constData();
  ASSERT_EQ(::chmod(name.constData(), permissions), 0) << name.constData();
}

struct Share {
  const char* name;
  mode_t folders;  // the program's folder and "Reihen"
};
void PrintTo(const Share& share, std::ostream* out) { *out << share.name; }

class ClassShare : public testing::TestWithParam<Share> {
 protected:
  void SetUp() override {
    if (!OrdinaryUserFileAccess::asRoot()) GTEST_SKIP() << "only root can play two children of a class on one machine";
  }
  TestGame game;
};

// One child's turn: a house saved over the class's "Haus.zrn" with one field
// of the child's own, then "Ende" with the child's sound and order.
struct Turn {
  uid_t child;
  int ownField;  // outside the house
  bool soundOn;
  bool ascending;
};

void play(TestGame& game, const Turn& turn, bool firstStart) {
  const OrdinaryUserFileAccess asTheChild(turn.child, kClass);
  ASSERT_TRUE(firstStart ? game.start() : game.startAgain());
  shell::TForm1& form = game.form();
  const QString house = game.patternDir() + "Haus.zrn";
  form.sh_designMouseUp();
  game.dialogs.openAnswers = {house};
  form.sh_EOpenMouseUp();
  form.DesignToggle(core::fieldOfNumber(turn.ownField));
  game.dialogs.saveAnswers = {house};
  game.dialogs.messageAnswers = {platform::ModalResult::OK};  // overwrite: yes
  EXPECT_TRUE(form.sh_ESaveMouseUp()) << "child " << turn.child;
  form.sh_EFertigMouseUp();
  if (bool(form.game().SoundOn) != turn.soundOn) form.sh_SoundMouseUp();
  if (turn.ascending)
    form.sh_LeichtMouseUp();
  else
    form.sh_SchwerMouseUp();
  form.sh_EndeMouseUp();
}

TEST_P(ClassShare, EachChildsSettingsAndPatternAreSavedAndTheFilesStayTheClasss) {
  const QString settings = game.appDir() + "Kolvex.ini";
  const QString house = game.writePattern("Haus.zrn", kHouse);
  testing_support::writeFile(settings, settingsRecord(1, 1, {}));
  giveToTheClass(game.appDir(), GetParam().folders);
  giveToTheClass(game.patternDir(), GetParam().folders);
  giveToTheClass(settings, 0664);
  giveToTheClass(house, 0664);
  const Ownership theClasss{0, kClass, 0664};
  const QStringList filesBefore = QDir(game.patternDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  const std::vector<int> houseFields = fieldsIn(house);

  const Turn anna{kAnna, 89, true, false};
  ASSERT_NO_FATAL_FAILURE(play(game, anna, true));
  std::vector<int> annas = houseFields;
  annas.push_back(89);
  std::sort(annas.begin(), annas.end());
  EXPECT_EQ(contentOf(settings), settingsRecord(1, 0, house)) << "Anna's settings";
  EXPECT_EQ(fieldsIn(house), annas) << "Anna's pattern";
  EXPECT_EQ(ownershipOf(settings), theClasss);
  EXPECT_EQ(ownershipOf(house), theClasss);

  const Turn ben{kBen, 100, false, true};
  ASSERT_NO_FATAL_FAILURE(play(game, ben, false));
  std::vector<int> bens = annas;
  bens.push_back(100);
  EXPECT_EQ(contentOf(settings), settingsRecord(0, 1, house)) << "Ben's settings";
  EXPECT_EQ(fieldsIn(house), bens) << "Ben's pattern, drawn over Anna's";
  EXPECT_EQ(ownershipOf(settings), theClasss);
  EXPECT_EQ(ownershipOf(house), theClasss);

  // Only the overwrite questions: no failure was reported to either child.
  EXPECT_EQ(game.dialogs.messages().size(), 2u);
  EXPECT_EQ(QDir(game.patternDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);
  EXPECT_EQ(game.terminateCalls, 2);
}

// With the sticky bit (as on many shares) nobody may rename over another's
// file, so a file replaced once would keep every other child out.
INSTANTIATE_TEST_SUITE_P(Folders, ClassShare,
                         testing::Values(Share{"GroupWritable", 0775}, Share{"GroupWritableAndSticky", 01775}),
                         [](const testing::TestParamInfo<Share>& info) { return std::string(info.param.name); });

}  // namespace
