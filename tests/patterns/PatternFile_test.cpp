// SPDX-License-Identifier: GPL-3.0-or-later
#include "patterns/PatternFile.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "patterns/PatternFileError.h"
#include "tests/patterns/PatternTestSupport.h"
#include "tests/support/NonRegularFiles.h"
#include "tests/support/OrdinaryUserFileAccess.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestGame.h"

using namespace core;
using namespace pattern_tests;
using platform::MsgDlgBtn;
using platform::MsgDlgType;
using testing_support::FileSizeLimit;
using testing_support::OrdinaryUserFileAccess;
using testing_support::ShownDialog;
using testing_support::SpecialFile;

namespace {

// Stored low byte first, so bytes 28 to 31 of the fixture read 56 34 12 00. The four bytes differ,
// so a wrong byte order would show as a different colour.
constexpr core::TColor kFixtureColor = 0x00123456;

// A pattern file written out byte by byte: reserved bytes that are not zero,
// the colour 0x00123456, and cells at offsets 32 (field 1), 33 (field 11),
// 41 (field 91), 42 (field 2) and 131 (field 100, holding 3 rather than 1).
QByteArray fixtureFile() {
  // 132 bytes make one record: 28 reserved, 4 for the colour and 100 cells.
  QByteArray bytes(132, '\0');
  // Runs from 0xA0 to 0xBB. No two bytes are alike and none is zero, so a reserved byte that is
  // cleared, moved or dropped on the way through the record shows up in a comparison.
  for (int i = 0; i < 28; ++i) bytes[i] = char(0xA0 + i);
  bytes[28] = char(0x56);
  bytes[29] = char(0x34);
  bytes[30] = char(0x12);
  bytes[31] = char(0x00);
  // Cells lie column by column: offset = 32 + column * 10 + row. Field 91 is column 0, row 9,
  // hence 41; field 2 is column 1, row 0, hence 42; field 100 is column 9, row 9, hence 131.
  // Reading the cells row by row would give other field numbers.
  bytes[32] = 1;
  bytes[33] = 1;
  bytes[41] = 1;
  bytes[42] = 1;
  bytes[131] = 3;
  return bytes;
}

// What `fieldsOf` must return for the fixture. Field 100 belongs here although its byte is 3,
// because any nonzero cell counts as marked.
const std::set<int> kFixtureFields{1, 2, 11, 91, 100};

// Runs a whole test game with scripted dialogs. GoogleTest builds a new fixture object for each
// test, so patterns, answers and recorded messages do not carry over from one test to the next.
class PatternFile : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests may use `form()` without
  // checking that the game started.
  void SetUp() override { ASSERT_TRUE(game.start()); }

  shell::TForm1& form() { return game.form(); }

  // Enters the designer with the pattern in `path` opened there.
  void openInDesigner(const QString& path) {
    // The answer has to be queued before the open button is released, since the file dialog is
    // answered during that call. The assertion ends this helper but not the calling test, which
    // goes on with its own checks.
    form().sh_designMouseUp();
    game.dialogs.openAnswers.push_back(path);
    form().sh_EOpenMouseUp();
    ASSERT_TRUE(game.dialogs.messages().empty()) << "opening " << path.toStdString() << " failed";
  }

  // Needs at least one dialog to have been shown, since `back()` on an empty container is
  // undefined. Callers first assert that messages exist.
  const ShownDialog& lastShown() { return game.dialogs.shown.back(); }

  testing_support::TestGame game;
};

// Goes file to record to game state, then game state to record to file. Comparing whole files at
// the end covers the reserved bytes too, which the game state checks in the middle do not touch.
TEST_F(PatternFile, AHandWrittenFileDecodesToItsFieldsAndColourAndEncodesBackToTheSameBytes) {
  const QString source = game.patternDir() + "Fixture.zrn";
  writeFileBytes(source, fixtureFile());

  // Reading fills the record; the game state changes in the second call, which unpacks colour,
  // cells and count from it.
  patterns::ReadPatternFile(source, form().game().PatternRecord);
  patterns::TakePatternRecord(form().game());

  EXPECT_EQ(form().game().PaintColor, kFixtureColor);
  EXPECT_EQ(fieldsOf(form().game().Pattern), kFixtureFields);
  EXPECT_EQ(form().game().Pattern[std::size_t(gridIndex(fieldOfNumber(100)))], 3) << "cells are kept as they stand";
  EXPECT_EQ(form().game().PatternCount, 5) << "every nonzero cell counts";

  // Encoding must come from the game state, not from what the read left in the record.
  form().game().PatternRecord.setColor(0);
  // Colour and cells are wiped but the reserved bytes are left in the record: they have no
  // counterpart in the checks of the game state, and the copy must still begin with 0xA0 to 0xBB.
  form().game().PatternRecord.setCells({});
  // Zeroed so that the 5 expected at the end has to come from a recount of the pattern while the
  // record is filled.
  form().game().PatternCount = 0;
  patterns::FillPatternRecord(form().game());
  const QString copy = game.patternDir() + "Copy.zrn";
  patterns::WritePatternFile(copy, form().game().PatternRecord);

  EXPECT_EQ(fileBytes(copy), fixtureFile());
  EXPECT_EQ(form().game().PatternCount, 5);
}

TEST_F(PatternFile, ALongerFileReadsItsFirst132BytesOnly) {
  const QString path = game.patternDir() + "Long.zrn";
  // 172 bytes in all. The filler 0x77 occurs nowhere in the fixture, so a read taken from the
  // wrong end of the file would be noticed.
  writeFileBytes(path, fixtureFile() + QByteArray(40, char(0x77)));

  patterns::ReadPatternFile(path, form().game().PatternRecord);
  patterns::TakePatternRecord(form().game());

  EXPECT_EQ(toByteArray(form().game().PatternRecord.bytes), fixtureFile());
  EXPECT_EQ(fieldsOf(form().game().Pattern), kFixtureFields);
}

TEST_F(PatternFile, AWriteProtectedFileIsReadAndLeftUntouched) {
  const QString path = game.patternDir() + "Locked.zrn";
  writeFileBytes(path, fixtureFile());
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  // Taken after the permissions are set, so that what is compared later is the state the open
  // found.
  const QDateTime modified = QFileInfo(path).lastModified();

  openInDesigner(path);

  EXPECT_EQ(fieldsOf(form().game().Pattern), kFixtureFields);
  EXPECT_EQ(form().game().PaintColor, kFixtureColor);
  EXPECT_EQ(form().game().PatternName.str(), QString("Locked.zrn"));
  EXPECT_EQ(fileBytes(path), fixtureFile());
  EXPECT_EQ(QFileInfo(path).lastModified(), modified);
  EXPECT_EQ(QFileInfo(path).permissions() & QFile::WriteOwner, 0) << "reading must not unlock the file";
}

// A file of `kind` in "Reihen", named like a pattern file.
QString specialFile(testing_support::TestGame& game, SpecialFile kind) {
  const QString path = game.patternDir() + testing_support::nameOf(kind) + ".zrn";
  testing_support::makeSpecialFile(kind, path);
  return path;
}

// Each way a chosen file can fail to be a pattern.
struct BadRead {
  // Also becomes part of the test's name, so it must be unique in the suite and consist of letters
  // and digits.
  const char* name;
  std::function<QString(testing_support::TestGame&)> make;  // returns the path to choose
};

class PatternFileBadRead : public PatternFile, public testing::WithParamInterface<BadRead> {};

// Opens a good pattern first, so there is something to lose, then tries the bad file twice:
// directly, where an exception is expected, and through the designer, where that failure has to
// become one warning.
TEST_P(PatternFileBadRead, IsReportedOnceAndKeepsPatternColourCountAndName) {
  // Fields 1, 2 and 100 are marked, which gives the count of 3 checked below. The green differs
  // from the blue a game starts with, so a reset of the colour would be seen.
  const QString good = game.writePattern("Gut.zrn",
                                         {"##........", "..........", "..........", "..........", "..........",
                                          "..........", "..........", "..........", "..........", ".........#"},
                                         core::clGreen);
  openInDesigner(good);
  const Grid patternBefore = form().game().Pattern;
  const QString bad = GetParam().make(game);
  // Set up before the first read, because opening a pipe that has no writer can block for good. It
  // stays in place for both reads and is asked afterwards whether it had to step in.
  const testing_support::PipeWaitBreaker breaker(bad);

  EXPECT_THROW(patterns::ReadPatternFile(bad, form().game().PatternRecord), patterns::PatternFileError);

  game.dialogs.openAnswers.push_back(bad);
  form().sh_EOpenMouseUp();

  EXPECT_FALSE(breaker.steppedIn()) << "the read waited on a pipe";

  // Exactly one, although the file was read twice: the direct call throws without showing a
  // dialog, and the designer reports its own attempt.
  ASSERT_EQ(game.dialogs.messages().size(), 1u);
  EXPECT_EQ(lastShown().text, "Fehler beim Lesen der Datei \r\r     " + bad);
  EXPECT_EQ(lastShown().type, MsgDlgType::Warning);
  EXPECT_EQ(lastShown().buttons, (platform::MsgDlgButtons{MsgDlgBtn::OK, MsgDlgBtn::Help}));
  EXPECT_EQ(lastShown().helpContext, 900);
  EXPECT_EQ(form().game().Pattern, patternBefore);
  EXPECT_EQ(form().game().PaintColor, core::clGreen);
  EXPECT_EQ(form().game().PatternCount, 3);
  EXPECT_EQ(form().game().PatternName.str(), QString("Gut.zrn"));
  EXPECT_EQ(form().SaveDialog1.FileName, good) << "a save must still propose the file last opened";
  EXPECT_EQ(form().game().GameState, gsDesign);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PatternFileBadRead,
    testing::Values(BadRead{"ShorterThanOneRecord",
                            [](testing_support::TestGame& g) {
                              const QString path = g.patternDir() + "Kurz.zrn";
                              // One byte short of a record, the closest miss: just the cell of
                              // field 100 is lacking.
                              writeFileBytes(path, fixtureFile().left(131));
                              return path;
                            }},
                    BadRead{"Empty",
                            [](testing_support::TestGame& g) {
                              const QString path = g.patternDir() + "Leer.zrn";
                              writeFileBytes(path, {});
                              return path;
                            }},
                    BadRead{"Missing", [](testing_support::TestGame& g) { return g.patternDir() + "Fehlt.zrn"; }},
                    BadRead{"AFolder",
                            [](testing_support::TestGame& g) {
                              const QString path = g.patternDir() + "Ordner.zrn";
                              QDir().mkdir(path);
                              return path;
                            }},
                    BadRead{"APipe", [](testing_support::TestGame& g) { return specialFile(g, SpecialFile::Pipe); }},
                    BadRead{"ASocket",
                            [](testing_support::TestGame& g) { return specialFile(g, SpecialFile::Socket); }},
                    BadRead{"ALinkToAnEndlessDevice",
                            [](testing_support::TestGame& g) { return specialFile(g, SpecialFile::EndlessDevice); }}),
    [](const testing::TestParamInfo<BadRead>& info) { return std::string(info.param.name); });

TEST_F(PatternFile, AShortFileLeavesTheRecordAsItWas) {
  const QString path = game.patternDir() + "Kurz.zrn";
  writeFileBytes(path, fixtureFile().left(100));
  // 0xEE occurs nowhere in the fixture, so a single byte copied from the 100 available ones before
  // the length was found wrong would break the comparison below.
  form().game().PatternRecord.bytes.fill(0xEE);

  EXPECT_THROW(patterns::ReadPatternFile(path, form().game().PatternRecord), patterns::PatternFileError);

  EXPECT_EQ(toByteArray(form().game().PatternRecord.bytes), QByteArray(132, char(0xEE)));
}

// The record is what "Abbruch" in the designer puts back on the board: after
// a broken file it is still the pattern being played, not a mix of the two.
TEST_F(PatternFile, AfterABrokenFileTheDesignersAbbruchBringsBackThePatternPlayed) {
  // The staircase has 1 + 2 + ... + 10 = 55 fields, far from what 100 bytes of the fixture could
  // leave behind.
  game.dialogs.openAnswers.push_back(game.writePattern("Treppe.zrn", kStairsRows));
  form().sh_OpenMouseUp();
  ASSERT_EQ(form().game().GameState, gsPlay);
  const Grid played = form().game().Pattern;
  const QString broken = game.patternDir() + "Kurz.zrn";
  writeFileBytes(broken, fixtureFile().left(100));
  form().sh_DeleteMouseUp();  // "Abbrechen"
  game.dialogs.openAnswers.push_back(broken);
  form().sh_OpenMouseUp();  // the read error; the game stays as it was

  // Entering the designer and leaving it by "Abbruch" restores the board from the record. Had the
  // broken file reached the record, the restored pattern would differ from `played`.
  form().sh_designMouseUp();
  form().sh_EEscMouseUp();

  EXPECT_EQ(form().game().Pattern, played);
  // The count must describe the restored cells, 55 here, and not a number left over from another
  // pattern.
  EXPECT_EQ(fieldsOf(form().game().Pattern).size(), std::size_t(form().game().PatternCount));
}

TEST_F(PatternFile, AFailedSaveLeavesTheOldFileByteForByteAndNothingHalfWritten) {
  const QString path = game.patternDir() + "Alt.zrn";
  writeFileBytes(path, fixtureFile());
  form().sh_designMouseUp();
  // Column 4, row 4 is field 4 * 10 + 4 + 1 = 45, which is not in the old file, so old and new
  // contents cannot be confused.
  form().DesignToggle({4, 4});
  game.dialogs.saveAnswers.push_back(path);
  game.dialogs.messageAnswers.push_back(platform::ModalResult::OK);  // overwrite: yes

  // Starts as the opposite of what is expected, so that the result must come from the save.
  bool written = true;
  {
    // 64 bytes are less than the 132 of a record, so the write breaks off midway. The limit is
    // confined to this block, and the files are inspected after it is gone.
    FileSizeLimit limit(64);
    ASSERT_TRUE(limit.active());
    written = form().sh_ESaveMouseUp();
  }

  EXPECT_FALSE(written);
  EXPECT_EQ(fileBytes(path), fixtureFile());
  // Hidden entries are listed too, so a leftover temporary file with a leading dot would also be
  // found.
  EXPECT_EQ(QDir(game.patternDir()).entryList(QDir::Files | QDir::Hidden), QStringList{"Alt.zrn"});
  // The overwrite question comes first, the error second.
  ASSERT_EQ(game.dialogs.messages().size(), 2u);
  EXPECT_EQ(game.dialogs.messages()[1], "Fehler beim Schreiben der Datei \r\r     " + path);
  EXPECT_EQ(lastShown().type, MsgDlgType::Warning);
  EXPECT_EQ(lastShown().buttons, (platform::MsgDlgButtons{MsgDlgBtn::OK, MsgDlgBtn::Help}));
  EXPECT_EQ(lastShown().helpContext, 900);
  EXPECT_TRUE(form().game().DesignDirty);
  // Nothing rolled back: the record holds the drawing that was to be saved.
  EXPECT_EQ(fieldsOf(form().game().PatternRecord.cells()), std::set<int>{45});
  EXPECT_EQ(form().game().PatternCount, 1);
}

// Targets a save cannot create, even for root.
struct BadWrite {
  const char* name;
  std::function<QString(testing_support::TestGame&)> make;
};

class PatternFileBadWrite : public PatternFile, public testing::WithParamInterface<BadWrite> {};

// Tries the target directly and then through the designer. Both attempts must fail, and the
// drawing must stay marked as unsaved with no file name taken over.
TEST_P(PatternFileBadWrite, IsReportedAndKeepsTheDrawingUnsaved) {
  form().sh_designMouseUp();
  form().DesignToggle({0, 0});
  const QString target = GetParam().make(game);
  game.dialogs.saveAnswers.push_back(target);
  // Answers an overwrite question should the target already exist. Since not every case has
  // something to overwrite, the checks below look at the last message and not at the number of
  // messages.
  game.dialogs.messageAnswers.push_back(platform::ModalResult::OK);

  EXPECT_THROW(patterns::WritePatternFile(target, form().game().PatternRecord), patterns::PatternFileError);
  EXPECT_FALSE(form().sh_ESaveMouseUp());

  EXPECT_FALSE(QFileInfo(target).isFile()) << "a pattern file took the place of what was there";

  ASSERT_FALSE(game.dialogs.messages().empty());
  EXPECT_EQ(game.dialogs.messages().back(), "Fehler beim Schreiben der Datei \r\r     " + target);
  EXPECT_EQ(lastShown().helpContext, 900);
  EXPECT_TRUE(form().game().DesignDirty);
  EXPECT_TRUE(form().game().PatternName.isEmpty());
  EXPECT_EQ(form().game().GameState, gsDesign);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PatternFileBadWrite,
    testing::Values(
        BadWrite{"InAMissingFolder", [](testing_support::TestGame& g) { return g.patternDir() + "Fehlt/Neu.zrn"; }},
        BadWrite{"OntoAFolder",
                 [](testing_support::TestGame& g) {
                   const QString path = g.patternDir() + "Ordner.zrn";
                   QDir().mkdir(path);
                   return path;
                 }},
        BadWrite{"IntoProc", [](testing_support::TestGame&) { return QString("/proc/kolvex-test.zrn"); }},
        // Neither opened (a pipe nobody reads would refuse it, one that is read
        // would take the pattern away) nor replaced by a pattern file.
        BadWrite{"OntoAPipe", [](testing_support::TestGame& g) { return specialFile(g, SpecialFile::Pipe); }},
        BadWrite{"OntoASocket", [](testing_support::TestGame& g) { return specialFile(g, SpecialFile::Socket); }}),
    [](const testing::TestParamInfo<BadWrite>& info) { return std::string(info.param.name); });

// A class folder shared read-only, with pattern files in it that may be
// written: a save writes into the file itself.
struct ReadOnlyFolderSave {
  const char* name;
  int oldSize;  // bytes in the old file
  mode_t filePermissions;
  bool saved;
};

void PrintTo(const ReadOnlyFolderSave& c, std::ostream* out) { *out << c.name; }

class PatternFileInAReadOnlyFolder : public PatternFile, public testing::WithParamInterface<ReadOnlyFolderSave> {
 protected:
  // Runs after a failed assertion as well, and before the member `game` is destroyed.
  void TearDown() override {
    // Lets the temporary folder be removed again.
    QFile::setPermissions(game.patternDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
};

// Prepares file and drawing with full rights, hands file and folder over, then saves under an
// ordinary user's rights. The folder takes no new file, so writing a second file and renaming it
// over the old one is ruled out.
TEST_P(PatternFileInAReadOnlyFolder, IsSavedIntoTheFileItselfWhereTheFileMayBeWritten) {
  const ReadOnlyFolderSave& c = GetParam();
  const QString path = game.patternDir() + "Alt.zrn";
  // The fixture followed by filler, cut to size: 300 gives the record and 168 bytes of 0x77, 20
  // gives just the bytes 0xA0 to 0xB3.
  const QByteArray old = (fixtureFile() + QByteArray(200, char(0x77))).left(c.oldSize);
  writeFileBytes(path, old);
  form().sh_designMouseUp();
  form().DesignToggle({4, 4});  // field 45
  game.dialogs.saveAnswers.push_back(path);
  game.dialogs.messageAnswers.push_back(platform::ModalResult::OK);  // overwrite: yes
  OrdinaryUserFileAccess::handOver(path, c.filePermissions);
  OrdinaryUserFileAccess::handOver(game.patternDir(), 0555);
  // Execute permission on a folder lets an account pass through it to what lies inside; group and
  // others need it for the user taken on below.
  ASSERT_TRUE(QFile::setPermissions(
      game.appDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));

  bool written = false;
  {
    const OrdinaryUserFileAccess asATeacher;
    ASSERT_TRUE(QFile(path).open(QIODevice::ReadOnly)) << "the teacher cannot reach the pattern file";
    // Confirms that the setup bites. If a new file could be made here, the save might succeed by
    // another route and the test would show nothing about writing in place.
    ASSERT_FALSE(QFile(game.patternDir() + "Neu.zrn").open(QIODevice::WriteOnly)) << "the folder takes new files";
    written = form().sh_ESaveMouseUp();
  }

  EXPECT_EQ(written, c.saved);
  EXPECT_EQ(QDir(game.patternDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"Alt.zrn"});
  if (c.saved) {
    const QByteArray saved = fileBytes(path);
    // Holds for old files of 132, 300 and 20 bytes alike, so the tail of a longer one must be cut.
    // It also guards the copy into the record's fixed array below, which a longer file would
    // overrun.
    ASSERT_EQ(saved.size(), 132);
    // The old file began with 0xA0, but it was overwritten without being opened as a pattern, so
    // its reserved bytes do not reach the new one.
    EXPECT_EQ(saved.left(28), QByteArray(28, '\0'));
    core::PatternRecord record;
    std::copy(saved.begin(), saved.end(), record.bytes.begin());
    EXPECT_EQ(fieldsOf(record.cells()), std::set<int>{45});
    EXPECT_EQ(game.dialogs.messages().size(), 1u) << "only the overwrite question";
    EXPECT_FALSE(form().game().DesignDirty);
    EXPECT_EQ(form().game().PatternName.str(), QString("Alt.zrn"));
  } else {
    EXPECT_EQ(fileBytes(path), old);
    ASSERT_EQ(game.dialogs.messages().size(), 2u);
    EXPECT_EQ(game.dialogs.messages()[1], "Fehler beim Schreiben der Datei \r\r     " + path);
    EXPECT_TRUE(form().game().DesignDirty);
  }
}

// The first three cases differ in the old length, and each must end at 132 bytes. In the last,
// 0444 bars the file as 0555 bars the folder, so no way to save remains and the old bytes must
// stay.
INSTANTIATE_TEST_SUITE_P(Cases, PatternFileInAReadOnlyFolder,
                         testing::Values(ReadOnlyFolderSave{"OldFileOfOneRecord", 132, 0644, true},
                                         ReadOnlyFolderSave{"LongerOldFileIsCut", 300, 0644, true},
                                         ReadOnlyFolderSave{"ShorterOldFileGrows", 20, 0644, true},
                                         ReadOnlyFolderSave{"WriteProtectedFileStaysAndSays", 132, 0444, false}),
                         [](const testing::TestParamInfo<ReadOnlyFolderSave>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(PatternFile, ReservedBytesOfTheLastFileReadCarryIntoLaterSaves) {
  const QString source = game.patternDir() + "Fixture.zrn";
  writeFileBytes(source, fixtureFile());
  openInDesigner(source);
  // Clears the drawing, as the single field found at the end shows, while colour and reserved
  // bytes of the fixture stay in effect.
  form().sh_ENeuMouseUp();
  form().DesignToggle({9, 0});  // field 10
  const QString target = game.patternDir() + "Neu.zrn";
  // The name is new in the folder, so no answer to an overwrite question is queued.
  game.dialogs.saveAnswers.push_back(target);

  ASSERT_TRUE(form().sh_ESaveMouseUp());

  const QByteArray saved = fileBytes(target);
  ASSERT_EQ(saved.size(), 132);
  EXPECT_EQ(saved.left(28), fixtureFile().left(28));
  core::PatternRecord record;
  std::copy(saved.begin(), saved.end(), record.bytes.begin());
  EXPECT_EQ(record.color(), kFixtureColor);
  EXPECT_EQ(fieldsOf(record.cells()), std::set<int>{10});
}

// Counterpart to the test above: with no file opened first, the reserved bytes are zero and the
// colour is blue.
TEST_F(PatternFile, WithoutAFileReadSavesStartWith28ZeroBytesAndTheStartColour) {
  form().sh_designMouseUp();
  // Column 2, row 5 gives 5 * 10 + 2 + 1 = 53, stored at offset 32 + 2 * 10 + 5 = 57.
  form().DesignToggle({2, 5});  // field 53
  const QString target = game.patternDir() + "Erstes.zrn";
  game.dialogs.saveAnswers.push_back(target);

  ASSERT_TRUE(form().sh_ESaveMouseUp());

  const QByteArray saved = fileBytes(target);
  ASSERT_EQ(saved.size(), 132);
  EXPECT_EQ(saved.left(28), QByteArray(28, '\0'));
  core::PatternRecord record;
  std::copy(saved.begin(), saved.end(), record.bytes.begin());
  EXPECT_EQ(record.color(), core::clBlue);
  EXPECT_EQ(fieldsOf(record.cells()), std::set<int>{53});
}

TEST_F(PatternFile, ANameLongerThan200CharactersIsKeptCutTo200) {
  // 214 characters with the ending, which common file systems still accept as a name. The cut at
  // 200 leaves nothing but M, so the stored name loses its .zrn, while the file itself is opened
  // by its full path.
  const QString name = QString(210, QChar('M')) + ".zrn";
  const QString path = game.writePattern(name, {"#.........", "..........", "..........", "..........", "..........",
                                                "..........", "..........", "..........", "..........", ".........."});

  openInDesigner(path);

  EXPECT_EQ(form().game().PatternName.str(), name.left(200));
}

}  // namespace
