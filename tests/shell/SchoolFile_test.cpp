// SPDX-License-Identifier: GPL-3.0-or-later
// What a school's administrator holds in "Schule.ini", beside the preset
// "Kolvex.ini": where the file is found, how a damaged one is read, and what
// each key does to a child's game, in the system layout (the file in
// $XDG_CONFIG_DIRS/kolvex/, the tests' own etc/xdg) and in the portable folder
// (the file beside the program). What the child may do in a class's folder is
// asked as an ordinary user: when the tests run as root, through a thread
// that reaches files as "nobody" (tests/support/OrdinaryUserFileAccess.h).

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "core/Field.h"
#include "core/RoundRecord.h"
#include "platform/SolidColourWindow.h"
#include "shell/FilledView.h"
#include "shell/GameFolders.h"
#include "shell/SchoolFile.h"
#include "tests/shell/FolderTree.h"
#include "tests/shell/TwoFieldRound.h"
#include "tests/support/NonRegularFiles.h"
#include "tests/support/OrdinaryUserFileAccess.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestGame.h"

using platform::FilePlace;
using testing_support::contentOf;
using testing_support::OrdinaryUserFileAccess;
using testing_support::ShownDialog;
using testing_support::TestGame;
using testing_support::writeFile;

namespace {

// A settings record as the game writes it: the sound, the order, the hidden numbers.
QByteArray record(std::uint8_t sound, std::uint8_t ordered) {
  QByteArray bytes(254, '\0');
  bytes[0] = char(sound);
  bytes[1] = char(ordered);
  return bytes;
}

using round_log_testing::kTwoFields;
using round_log_testing::releaseOn;

// ---- the two layouts, each with the administrator's folder -------------------------

struct Install {
  const char* name;
  bool system;
};
void PrintTo(const Install& install, std::ostream* out) { *out << install.name; }
const Install kInstalls[] = {{"System", true}, {"Portable", false}};

class School : public testing::TestWithParam<Install> {
 protected:
  School() : game(TestGame::Options{.systemLayout = GetParam().system}) {}

  bool system() const { return GetParam().system; }
  // Where "Schule.ini" and the preset "Kolvex.ini" lie.
  QString adminFolder() const { return system() ? game.presetDir() : game.appDir(); }
  QString preset() const { return adminFolder() + "Kolvex.ini"; }
  // The settings "Ende" writes: in the portable folder the preset itself.
  QString ownSettings() const { return system() ? game.homeDir() + ".config/kolvex/Kolvex.ini" : preset(); }
  QString roundLog() const {
    return system() ? game.homeDir() + ".local/share/kolvex/Protokoll.tsv" : game.appDir() + "Protokoll.tsv";
  }
  void writeSchool(const QByteArray& text) {
    ASSERT_TRUE(QDir().mkpath(adminFolder()));
    writeFile(adminFolder() + "Schule.ini", text);
  }

  TestGame game;
};

INSTANTIATE_TEST_SUITE_P(Installs, School, testing::ValuesIn(kInstalls),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Einstellungen=fest -------------------------------------------------------------

// The administrator switched the sound off; a child switches it on and ends,
// and the next child hears nothing again. In the system layout the child's own
// settings from before are neither read nor touched.
TEST_P(School, EinstellungenFestHoldsThePresetForEveryStart) {
  ASSERT_NO_FATAL_FAILURE(writeSchool("# Klassenraum 3a\nEinstellungen=fest\n"));
  ASSERT_TRUE(QDir().mkpath(adminFolder()));
  writeFile(preset(), record(0, 1));
  const QByteArray childsOwn = record(1, 0);
  if (system()) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(ownSettings()).absolutePath()));
    writeFile(ownSettings(), childsOwn);
  }

  ASSERT_TRUE(game.start());
  EXPECT_EQ(game.form().game().SoundOn, 0) << "the preset's sound, not the child's own";
  EXPECT_NE(game.form().game().OrderedMode, 0);
  game.form().sh_SoundMouseUp();
  EXPECT_NE(game.form().game().SoundOn, 0) << "the switch still works for the running game";
  game.form().sh_SchwerMouseUp();
  EXPECT_EQ(game.form().game().OrderedMode, 0) << "and so does the order";
  game.form().sh_EndeMouseUp();
  EXPECT_TRUE(game.form().terminateRequested());

  ASSERT_TRUE(game.startAgain());
  EXPECT_EQ(game.form().game().SoundOn, 0);
  EXPECT_NE(game.form().game().OrderedMode, 0);
  EXPECT_EQ(contentOf(preset()), record(0, 1));
  if (system()) {
    EXPECT_EQ(contentOf(ownSettings()), childsOwn) << "the child's own settings were touched";
  }
}

// Without the key the child's settings are kept as ever.
TEST_P(School, WithoutEinstellungenFestEndeKeepsTheChildsSettings) {
  ASSERT_NO_FATAL_FAILURE(writeSchool("Einstellungen=frei\n"));
  writeFile(preset(), record(0, 1));
  ASSERT_TRUE(game.start());
  game.form().sh_SoundMouseUp();
  game.form().sh_EndeMouseUp();
  ASSERT_TRUE(game.startAgain());
  EXPECT_NE(game.form().game().SoundOn, 0);
  EXPECT_EQ(contentOf(ownSettings()).left(2), record(1, 1).left(2));
}

// ---- Protokoll=aus ------------------------------------------------------------------

TEST_P(School, ProtokollAusKeepsNoRoundLog) {
  ASSERT_NO_FATAL_FAILURE(writeSchool("Protokoll = AUS\n"));
  ASSERT_TRUE(game.startAndShow());
  EXPECT_TRUE(game.form().folders().roundLog.isEmpty());
  game.dialogs.openAnswers.push_back(game.writePattern("Zwei.zrn", kTwoFields));
  game.form().sh_OpenMouseUp();
  ASSERT_EQ(game.form().game().GameState, core::gsPlay);
  for (int n : {21, 12, 12, 21}) releaseOn(game, n);
  EXPECT_EQ(game.form().game().GameState, core::gsEnded);
  // The teacher's "Protokoll" says why there is nothing to read.
  game.form().sh_designMouseUp();
  game.form().sh_ELogMouseUp();
  ASSERT_FALSE(game.dialogs.messages().empty());
  EXPECT_EQ(game.dialogs.messages().back(), QString::fromUtf8("Auf diesem Rechner wird kein Protokoll geführt."));
  game.form().sh_EEscMouseUp();
  game.form().sh_OpenMouseUp();  // a round that nobody plays, left by "Ende"
  game.form().sh_EndeMouseUp();
  game.endProgram();
  EXPECT_FALSE(QFileInfo::exists(roundLog())) << "a log was written";
}

// ---- Vollbild=an --------------------------------------------------------------------

// Every child starts filled, whatever the child chose before; F11 switches for
// the running game and leaves the child's own choice as it was.
TEST_P(School, VollbildAnStartsFilledAndLeavesTheChildsOwnChoice) {
  ASSERT_NO_FATAL_FAILURE(writeSchool("Vollbild=an\n"));
  ASSERT_TRUE(game.startAndShow());
  // The child's choice in the test's own folder (the portable game sees the
  // process's home).
  shell::GameFolders folders = game.form().folders();
  folders.viewFile = game.root() + "config/kolvex/Ansicht.ini";
  ASSERT_TRUE(shell::writeFilledChoice(folders.viewFile, false));
  const QByteArray childsChoice = contentOf(folders.viewFile);

  EXPECT_TRUE(shell::startsFilled(folders, {"kolvex"}));
  EXPECT_TRUE(shell::choiceFileOf(folders).isEmpty()) << "F11 would keep its choice";
  platform::SolidColourWindow backdrop(QColor(64, 0, 64));
  shell::FilledView view(game.form(), backdrop, shell::choiceFileOf(folders));
  view.show(shell::startsFilled(folders, {"kolvex"}));
  EXPECT_TRUE(game.form().window().isFilled());
  game.form().window().onViewKey();
  EXPECT_FALSE(game.form().window().isFilled()) << "F11 still switches";
  game.form().window().onViewKey();
  EXPECT_TRUE(game.form().window().isFilled());
  EXPECT_EQ(contentOf(folders.viewFile), childsChoice);
}

TEST_P(School, WithoutVollbildAnTheChildsChoiceCounts) {
  ASSERT_NO_FATAL_FAILURE(writeSchool("Vollbild=aus\n"));
  ASSERT_TRUE(game.start());
  shell::GameFolders folders = game.form().folders();
  folders.viewFile = game.root() + "config/kolvex/Ansicht.ini";
  EXPECT_EQ(shell::choiceFileOf(folders), folders.viewFile);
  EXPECT_FALSE(shell::startsFilled(folders, {"kolvex"}));
  EXPECT_TRUE(shell::startsFilled(folders, {"kolvex", "--vollbild"}));
  ASSERT_TRUE(shell::writeFilledChoice(folders.viewFile, true));
  EXPECT_TRUE(shell::startsFilled(folders, {"kolvex"}));
}

// ---- Klassenordner ------------------------------------------------------------------

// "Öffnen" names the class's folder right after the shipped patterns; the save
// dialog offers it to a user who may write there.
TEST_P(School, KlassenordnerIsOfferedRightAfterTheShippedPatterns) {
  const QString classFolder = game.root() + "Klasse 3a/";
  ASSERT_TRUE(QDir().mkpath(classFolder));
  ASSERT_NO_FATAL_FAILURE(writeSchool("Klassenordner = " + classFolder.chopped(1).toUtf8() + "\n"));
  ASSERT_TRUE(game.start());
  const QString own = system() ? game.homeDir() + ".local/share/kolvex/Reihen/" : game.patternDir();
  const FilePlace shipped{game.patternDir(), "Muster des Spiels"};
  const FilePlace ownPlace{own, "Meine Muster"};
  const FilePlace classToOpen{classFolder, "Muster der Klasse", FilePlace::Offered::WhereListed};
  const FilePlace classToSave{classFolder, "Muster der Klasse", FilePlace::Offered::WhereWritable};

  game.form().sh_OpenMouseUp();
  const std::vector<FilePlace> opening =
      system() ? std::vector<FilePlace>{shipped, classToOpen, ownPlace} : std::vector<FilePlace>{shipped, classToOpen};
  EXPECT_EQ(game.dialogs.lastOfKind(ShownDialog::Kind::Open).places, opening);
  game.form().sh_designMouseUp();
  game.form().sh_EOpenMouseUp();
  EXPECT_EQ(game.dialogs.lastOfKind(ShownDialog::Kind::Open).places, opening) << "the designer's";
  game.form().sh_ESaveMouseUp();
  const std::vector<FilePlace> saving =
      system() ? std::vector<FilePlace>{ownPlace, classToSave} : std::vector<FilePlace>{shipped, classToSave};
  EXPECT_EQ(game.dialogs.lastOfKind(ShownDialog::Kind::Save).places, saving);
}

// What the child may do in the class's folder is asked whenever a dialog
// opens: a share may be read-only for children, locked, or not there.
struct ClassFolderAccess {
  const char* name;
  int permissions;  // the folder's, for the child who owns it; -1: no folder
  bool offeredForOpening;
  bool offeredForSaving;
};
void PrintTo(const ClassFolderAccess& access, std::ostream* out) { *out << access.name; }

class ClassFolder : public testing::TestWithParam<ClassFolderAccess> {};

TEST_P(ClassFolder, IsOfferedWhereTheChildMayListItAndForSavingWhereTheChildMayWrite) {
  const ClassFolderAccess& access = GetParam();
  TestGame game(TestGame::Options{.systemLayout = true});
  const QString classFolder = game.root() + "Klasse/";
  ASSERT_TRUE(QDir().mkpath(game.presetDir()));
  writeFile(game.presetDir() + "Schule.ini", "Klassenordner=" + classFolder.toUtf8());
  ASSERT_TRUE(game.start());
  // The child reaches the temporary folder as anyone may.
  ASSERT_EQ(::chmod(QFile::encodeName(game.root()).constData(), 0755), 0);
  if (access.permissions >= 0) {
    ASSERT_TRUE(QDir().mkpath(classFolder));
    OrdinaryUserFileAccess::handOver(classFolder, mode_t(access.permissions));
  }
  const auto offers = [&](const ShownDialog& dialog) {
    return std::any_of(dialog.places.begin(), dialog.places.end(),
                       [&](const FilePlace& place) { return place.folder == classFolder; });
  };
  {
    const OrdinaryUserFileAccess asTheChild;
    game.form().sh_OpenMouseUp();
    game.form().sh_designMouseUp();
    game.form().sh_ESaveMouseUp();
  }
  EXPECT_EQ(offers(game.dialogs.lastOfKind(ShownDialog::Kind::Open)), access.offeredForOpening);
  EXPECT_EQ(offers(game.dialogs.lastOfKind(ShownDialog::Kind::Save)), access.offeredForSaving);
  EXPECT_EQ(QDir(classFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{})
      << "the look for write access left a file behind";
}

INSTANTIATE_TEST_SUITE_P(Accesses, ClassFolder,
                         testing::Values(ClassFolderAccess{"Writable", 0755, true, true},
                                         ClassFolderAccess{"ReadOnly", 0555, true, false},
                                         ClassFolderAccess{"Locked", 0, false, false},
                                         ClassFolderAccess{"Missing", -1, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- where the file is found --------------------------------------------------------

using folder_testing::environmentOf;

class SchoolFileFound : public folder_testing::FolderTree {};

TEST_F(SchoolFileFound, TheFirstAlongXdgConfigDirsCountsAndItsRelativeClassFolderLiesBesideIt) {
  const QString usr = at("usr");
  at("usr/share/games/kolvex");
  const QString first = at("etc/schule");
  const QString second = at("etc/xdg");
  at("etc/schule/kolvex");  // a folder without the file
  ASSERT_TRUE(QDir().mkpath(second + "kolvex"));
  writeFile(second + "kolvex/Schule.ini", "Klassenordner=../../../klasse/\nProtokoll=aus\n");
  const shell::Environment environment =
      environmentOf({{"HOME", at("home")}, {"XDG_CONFIG_DIRS", first + ":" + second}});

  shell::GameFolders folders = shell::gameFoldersFor(usr + "games", environment);
  EXPECT_EQ(folders.schoolFile, second + "kolvex/Schule.ini");
  EXPECT_EQ(folders.classPatterns, root_.path() + "/klasse/");
  EXPECT_TRUE(folders.roundLog.isEmpty());

  writeFile(first + "kolvex/Schule.ini", "# nichts\n");
  folders = shell::gameFoldersFor(usr + "games", environment);
  EXPECT_EQ(folders.schoolFile, first + "kolvex/Schule.ini");
  EXPECT_TRUE(folders.classPatterns.isEmpty());
  EXPECT_FALSE(folders.roundLog.isEmpty());
}

TEST_F(SchoolFileFound, ThePortableFolderHasItBesideTheProgramInAnyLetterCase) {
  const QString program = at("Kolvex");
  at("Kolvex/Bilder");
  writeFile(program + "SCHULE.INI", "Klassenordner=Klasse\r\nVollbild=an\r\n");
  const shell::GameFolders folders = shell::gameFoldersFor(program, environmentOf({{"HOME", at("home")}}));
  EXPECT_EQ(folders.schoolFile, program + "SCHULE.INI");
  EXPECT_EQ(folders.classPatterns, program + "Klasse/");
  EXPECT_TRUE(folders.school.startsFilled);
  EXPECT_TRUE(folders.presetFiles.isEmpty());
}

// ---- a damaged file -----------------------------------------------------------------

TEST(SchoolFileRead, OnlyItsWholeLinesUpToTheLimitCount) {
  QTemporaryDir folder;
  const QString file = folder.path() + "/Schule.ini";
  QByteArray text = "Vollbild=an\n";
  while (text.size() < shell::kSchoolFileLimit - 20) text += "# ein langer Kommentar\n";
  text += "Klassenordner=/srv/klasse/ein/langer/name\nProtokoll=aus\n";
  ASSERT_GT(text.size(), shell::kSchoolFileLimit);
  writeFile(file, text);
  const core::SchoolSettings settings = shell::readSchoolFile(file);
  EXPECT_TRUE(settings.startsFilled);
  EXPECT_TRUE(settings.classFolder.isEmpty()) << "a path cut at the limit was taken";
  EXPECT_TRUE(settings.roundLogKept);
}

// Whatever lies under the name, the game starts as without it, and the child
// sees no message.
struct Damage {
  const char* name;
  std::function<void(const QString& file)> make;
};
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedSchoolFile : public testing::TestWithParam<Damage> {};

TEST_P(DamagedSchoolFile, IsReadAsNothingAndTheGameStartsWithoutAMessage) {
  TestGame game(TestGame::Options{.systemLayout = true});
  ASSERT_TRUE(QDir().mkpath(game.presetDir()));
  const QString file = game.presetDir() + "Schule.ini";
  ASSERT_NO_FATAL_FAILURE(GetParam().make(file));
  testing_support::PipeWaitBreaker breaker(file);
  ASSERT_TRUE(game.start());
  EXPECT_FALSE(breaker.steppedIn()) << "the start waited on the pipe";
  EXPECT_TRUE(game.dialogs.shown.empty());
  EXPECT_EQ(game.form().folders().school, core::SchoolSettings{});
  EXPECT_FALSE(game.form().folders().roundLog.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedSchoolFile,
    testing::Values(Damage{"Folder", [](const QString& file) { ASSERT_TRUE(QDir().mkpath(file)); }},
                    Damage{"Pipe",
                           [](const QString& file) {
                             testing_support::makeSpecialFile(testing_support::SpecialFile::Pipe, file);
                           }},
                    Damage{"EndlessDevice",
                           [](const QString& file) {
                             testing_support::makeSpecialFile(testing_support::SpecialFile::EndlessDevice, file);
                           }},
                    Damage{"Binary", [](const QString& file) { writeFile(file, QByteArray(5000, '\xff')); }},
                    Damage{"Empty", [](const QString& file) { writeFile(file, {}); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A file the child may not read holds nothing for the child either.
TEST(SchoolFileRead, AFileTheUserMayNotReadHoldsNothing) {
  QTemporaryDir folder;
  ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
  const QString file = folder.path() + "/Schule.ini";
  writeFile(file, "Vollbild=an\n");
  OrdinaryUserFileAccess::handOver(file, 0);
  const OrdinaryUserFileAccess asTheChild;
  EXPECT_EQ(shell::readSchoolFile(file), core::SchoolSettings{});
}

// ---- the "Öffnen" dialog's files ----------------------------------------------------

TEST(OeffnenFilter, ListsPatternsWithASecondChoiceForAllFiles) {
  TestGame game;
  ASSERT_TRUE(game.start());
  game.form().sh_OpenMouseUp();
  EXPECT_EQ(game.dialogs.lastOfKind(ShownDialog::Kind::Open).filter, "Zahlenreihen (*.zrn)|*.zrn|Alle Dateien (*.*)|*.*");
  game.form().sh_designMouseUp();
  game.form().sh_EOpenMouseUp();
  EXPECT_EQ(game.dialogs.lastOfKind(ShownDialog::Kind::Open).filter, "Zahlenreihen (*.zrn)|*.zrn|Alle Dateien (*.*)|*.*");
}

}  // namespace
