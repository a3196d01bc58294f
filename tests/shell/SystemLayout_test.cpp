// SPDX-License-Identifier: GPL-3.0-or-later
// The game installed for a whole school: the layout found from what lies
// around the program, each user's own settings and patterns in the user's
// XDG folders, an administrator's preset, the shipped patterns one click
// away from the user's own, and an install that is only ever read.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <string>

#include "shell/GameFolders.h"
#include "shell/HelpTexts.h"
#include "tests/shell/FolderTree.h"
#include "tests/support/OrdinaryUserFileAccess.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestGame.h"

using platform::ModalResult;
using shell::GameFolders;
using shell::Layout;
using testing_support::contentOf;
using testing_support::ShownDialog;
using testing_support::TestGame;
using testing_support::writeFile;

namespace {

// Checks which folders the game picks and what it reads and writes there. The Layouts tests call
// gameFoldersFor directly on a folder tree with a made-up environment, while most SystemLayout
// tests run a whole game below a temporary root and compare dialogs, game fields and exact bytes
// on disk. What start-up reads, such as the environment, presets, settings and a last pattern, has
// to be in place before start(). Dialog answers are queued before the click that asks for them.
const TestGame::Options kSystem{.systemLayout = true};

// A settings record as the game writes it.
QByteArray record(std::uint8_t sound, std::uint8_t ordered, std::uint8_t hidden, const QByteArray& path = {}) {
  // The record has a fixed size of 254 bytes: three switches, the length of the path and then the
  // path from offset 4. The unused rest stays zero, which matters because the tests compare whole
  // files byte for byte.
  QByteArray bytes(254, '\0');
  bytes[0] = char(sound);
  bytes[1] = char(ordered);
  bytes[2] = char(hidden);
  // The length counts bytes, not characters, so callers pass UTF-8. At most 250 bytes fit behind
  // the four leading ones; a longer path would run past the end of the record.
  bytes[3] = char(path.size());
  for (int i = 0; i < path.size(); ++i) bytes[4 + i] = path[i];
  return bytes;
}

// Every file below `folder` with a digest of its bytes, and every folder.
std::map<QString, QByteArray> treeOf(const QString& folder) {
  std::map<QString, QByteArray> tree;
  // Hidden and System bring in dot files and special entries such as broken links, so that a stray
  // file of that kind would show up in the comparison too.
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    // Folders get a fixed text in place of a digest, so an added or removed empty folder counts as
    // a change. Permissions and times are not compared.
    tree[path] = it.fileInfo().isDir() ? QByteArray("folder")
                                       : QCryptographicHash::hash(contentOf(path), QCryptographicHash::Sha256);
  }
  return tree;
}

// Ten rows of ten fields with two of them set, which is where the PatternCount of 2 in
// AShippedPatternPlays comes from.
const std::array<const char*, 10> kTwoFields{"##........", "..........", "..........", "..........", "..........",
                                             "..........", "..........", "..........", "..........", ".........."};

// ---- which layout, and its folders -------------------------------------------------

using folder_testing::environmentOf;

class Layouts : public folder_testing::FolderTree {};

TEST_F(Layouts, BilderBesideTheProgramIsThePortableFolderAsEver) {
  const QString program = at("Kolvex");
  // The returned paths are not used here; the calls are made for the folders themselves.
  at("Kolvex/Bilder");
  at("share/games/kolvex");  // even beside a system layout's data folder
  const GameFolders folders = shell::gameFoldersFor(program, environmentOf({{"HOME", at("home")}}));
  EXPECT_EQ(folders.layout, Layout::Portable);
  EXPECT_EQ(folders.program, program);
  EXPECT_EQ(folders.pictures, program + "Bilder/");
  EXPECT_EQ(folders.shippedPatterns, program + "Reihen/");
  EXPECT_EQ(folders.ownPatterns, program + "Reihen/");
  EXPECT_EQ(folders.settingsFile, program + "Kolvex.ini");
  EXPECT_EQ(folders.roundLog, program + "Protokoll.tsv");
  EXPECT_EQ(folders.viewFile, at("home") + ".config/kolvex/Ansicht.ini") << "the view's choice is the user's";
  EXPECT_EQ(folders.soundModule, program + "libkolvex_sound.so");
  // The portable folder knows neither a preset nor an install to protect. With this list empty,
  // liesInTheInstall() says no even for a file right beside the program.
  EXPECT_TRUE(folders.presetFiles.isEmpty());
  EXPECT_TRUE(folders.installFolders.isEmpty());
}

TEST_F(Layouts, AFolderWithoutBilderOrSharedDataIsAPortableOneWithItsPicturesMissing) {
  // Nothing around the program points to either layout, so the portable one is the fallback. Its
  // picture path is still filled in and can be named in the message about a missing picture.
  const QString program = at("Kolvex");
  EXPECT_EQ(shell::gameFoldersFor(program).layout, Layout::Portable);
  EXPECT_EQ(shell::gameFoldersFor(program).pictures, program + "Bilder/");
}

TEST_F(Layouts, TheSystemLayoutIsFoundRelativeToTheProgramWithTheXdgDefaultsBelowHome) {
  const QString usr = at("stage/usr");
  at("stage/usr/share/games/kolvex");
  const QString home = at("home/kind");
  // The program folder and HOME are passed without a closing slash, yet the folders expected below
  // end in exactly one. The relative XDG_CONFIG_HOME must be ignored in favour of .config below
  // HOME.
  const GameFolders folders =
      shell::gameFoldersFor(usr + "games", environmentOf({{"HOME", home.chopped(1)}, {"XDG_CONFIG_HOME", "relative"}}));
  EXPECT_EQ(folders.layout, Layout::System);
  EXPECT_EQ(folders.program, usr + "games/");
  EXPECT_EQ(folders.pictures, usr + "share/games/kolvex/Bilder/");
  EXPECT_EQ(folders.shippedPatterns, usr + "share/games/kolvex/Reihen/");
  EXPECT_EQ(folders.soundModule, usr + "lib/kolvex/libkolvex_sound.so");
  EXPECT_EQ(folders.ownPatterns, home + ".local/share/kolvex/Reihen/");
  EXPECT_EQ(folders.roundLog, home + ".local/share/kolvex/Protokoll.tsv");
  EXPECT_EQ(folders.settingsFile, home + ".config/kolvex/Kolvex.ini") << "a relative XDG_CONFIG_HOME does not count";
  EXPECT_EQ(folders.viewFile, home + ".config/kolvex/Ansicht.ini");
  // With XDG_CONFIG_DIRS unset the preset comes from the absolute default /etc/xdg. It does not
  // move along with the stage folder in which the program lies.
  EXPECT_EQ(folders.presetFiles, QStringList{"/etc/xdg/kolvex/Kolvex.ini"});
  EXPECT_EQ(folders.installFolders, (QStringList{usr + "games/", usr + "share/games/kolvex/", usr + "lib/kolvex/"}));
}

TEST_F(Layouts, TheXdgVariablesMoveTheUsersFoldersAndNameThePresetsInTheirOrder) {
  const QString usr = at("usr");
  at("usr/share/games/kolvex");
  const GameFolders folders =
      shell::gameFoldersFor(usr + "games/", environmentOf({{"HOME", "/home/kind"},
                                                           {"XDG_CONFIG_HOME", "/srv/config/kind/"},
                                                           {"XDG_DATA_HOME", "/srv/data/kind"},
                                                           {"XDG_CONFIG_DIRS", "/etc/xdg/schule:relative::/etc/xdg"}}));
  EXPECT_EQ(folders.settingsFile, "/srv/config/kind/kolvex/Kolvex.ini");
  EXPECT_EQ(folders.viewFile, "/srv/config/kind/kolvex/Ansicht.ini");
  EXPECT_EQ(folders.ownPatterns, "/srv/data/kind/kolvex/Reihen/");
  EXPECT_EQ(folders.roundLog, "/srv/data/kind/kolvex/Protokoll.tsv");
  // Of the four entries in XDG_CONFIG_DIRS, the relative and the empty one are dropped. The other
  // two keep their order, which decides the preset that counts.
  EXPECT_EQ(folders.presetFiles, (QStringList{"/etc/xdg/schule/kolvex/Kolvex.ini", "/etc/xdg/kolvex/Kolvex.ini"}));
}

TEST_F(Layouts, OnlyTheInstallsOwnFoldersCountAsTheInstall) {
  const QString usr = at("usr");
  at("usr/games");
  at("usr/share/games/kolvex/Reihen");
  const GameFolders folders = shell::gameFoldersFor(usr + "games/", environmentOf({{"HOME", at("home")}}));
  EXPECT_TRUE(shell::liesInTheInstall(folders, usr + "share/games/kolvex/Reihen/Herz.zrn"));
  // The detour through .. is resolved before the comparison. Neu.zrn does not exist, so a save
  // target can be judged before anything is written.
  EXPECT_TRUE(shell::liesInTheInstall(folders, usr + "share/games/kolvex/../kolvex/Reihen/Neu.zrn"));
  EXPECT_TRUE(shell::liesInTheInstall(folders, usr + "games/Neu.zrn"));
  // The parent of an install folder is not part of the install, so share/ itself stays outside
  // although share/games/kolvex/ is inside.
  EXPECT_FALSE(shell::liesInTheInstall(folders, usr + "share/Neu.zrn"));
  EXPECT_FALSE(shell::liesInTheInstall(folders, at("home") + "Neu.zrn"));
  EXPECT_FALSE(shell::liesInTheInstall(shell::gameFoldersFor(at("Kolvex")), at("Kolvex") + "Neu.zrn"));
}

// ---- start-up ----------------------------------------------------------------------

TEST(SystemLayout, StartsWithoutAQuestionAndMakesTheUsersOwnPatternFolder) {
  TestGame game(kSystem);
  ASSERT_TRUE(game.start());
  const shell::TForm1& form = game.form();
  const QString own = game.homeDir() + ".local/share/kolvex/Reihen/";
  EXPECT_TRUE(game.dialogs.shown.empty());
  EXPECT_EQ(form.folders().layout, Layout::System);
  EXPECT_TRUE(QFileInfo(own).isDir());
  // The working directory is the user's folder even though start-up has only just made it, whereas
  // in the portable layout a newly created pattern folder leaves the working directory alone.
  EXPECT_EQ(QDir::currentPath() + "/", own);
  EXPECT_EQ(form.game().AppDir, game.appDir());
  EXPECT_EQ(form.game().PictureDir, game.pictureDir());
  EXPECT_EQ(form.game().PatternDir, own);
  EXPECT_EQ(form.screen().pictures().BackgroundBmp.width(), 800) << "the pictures come from the install";
  EXPECT_EQ(game.sound.tunesPlayed(), QStringList{"start.mid"});
  EXPECT_EQ(game.terminateCalls, 0);
}

TEST(SystemLayout, AUsersFolderThatCannotBeMadeIsReportedAndTheGameStillStarts) {
  TestGame game(kSystem);
  QDir().mkpath(game.homeDir() + ".local/share");
  // A plain file where the folder kolvex would have to go makes creating anything below it fail,
  // whatever the permissions.
  writeFile(game.homeDir() + ".local/share/kolvex", "no folder");
  game.dialogs.messageAnswers = {ModalResult::OK};

  ASSERT_TRUE(game.start());

  ASSERT_EQ(game.dialogs.messages().size(), 1u);
  const ShownDialog& warning = game.dialogs.shown.front();
  EXPECT_EQ(warning.text, "Fehler beim Erzeugen von \r\r     " + game.homeDir() +
                              ".local/share/kolvex/Reihen/\r\rEventuell Rechte im Netz prüfen.");
  EXPECT_EQ(warning.type, platform::MsgDlgType::Warning);
  EXPECT_EQ(warning.helpText, shell::helpText(shell::HelpTopic::PatternFolderNotMade, Layout::System));
  // In the portable layout the same failure ends the program. Here the shipped patterns can still
  // be played, so the game goes on after the warning.
  EXPECT_EQ(game.terminateCalls, 0);
  EXPECT_EQ(game.form().game().GameState, core::gsChoose);
}

// ---- settings: the user's own, the administrator's preset --------------------------

TEST(SystemLayout, EndeWritesTheUsersOwnSettingsAndNothingBesideTheProgram) {
  TestGame game(kSystem);
  ASSERT_TRUE(game.start());
  game.form().sh_SoundMouseUp();
  game.form().sh_EndeMouseUp();
  // One click has turned the sound from 1 to 0. The other values are the defaults, order on and
  // score shown, and no pattern was opened, so the path is empty.
  EXPECT_EQ(contentOf(game.homeDir() + ".config/kolvex/Kolvex.ini"), record(0, 1, 0));
  EXPECT_FALSE(QFileInfo::exists(game.appDir() + "Kolvex.ini"));
  EXPECT_EQ(game.terminateCalls, 1);
}

TEST(SystemLayout, XdgConfigHomeMovesTheSettings) {
  TestGame game(kSystem);
  // Set before start(), because the folders are worked out from the environment during start-up.
  game.environment["XDG_CONFIG_HOME"] = game.root() + "config";
  ASSERT_TRUE(game.start());
  game.form().sh_EndeMouseUp();
  EXPECT_EQ(contentOf(game.root() + "config/kolvex/Kolvex.ini"), record(1, 1, 0));
  // Not even an empty default folder may be left behind once the settings live elsewhere.
  EXPECT_FALSE(QFileInfo::exists(game.homeDir() + ".config"));
}

TEST(SystemLayout, AUserWithoutSettingsStartsWithThePresetAndEndeKeepsItAsTheUsersOwn) {
  TestGame game(kSystem);
  QDir().mkpath(game.presetDir());
  const QString shipped = game.writePattern("Herz.zrn", kTwoFields);
  // The defaults are 1, 1, 0, so the preset differs from them in all three switches. Each check
  // below can therefore tell the preset from a start without settings.
  const QByteArray preset = record(0, 0, 1, shipped.toUtf8());
  writeFile(game.presetDir() + "Kolvex.ini", preset);

  ASSERT_TRUE(game.start());
  EXPECT_TRUE(game.dialogs.shown.empty());
  EXPECT_EQ(game.form().game().SoundOn, 0);
  EXPECT_EQ(game.form().game().OrderedMode, 0);
  EXPECT_EQ(game.form().game().HideScore, 1);
  EXPECT_EQ(game.form().OpenDialog1.FileName, shipped);
  EXPECT_TRUE(game.sound.tunesPlayed().isEmpty()) << "the preset's sound is off";

  game.form().sh_EndeMouseUp();
  // Nothing was changed during the session, so the user's file must equal the preset byte for
  // byte, the pattern's path included.
  EXPECT_EQ(contentOf(game.homeDir() + ".config/kolvex/Kolvex.ini"), preset);
  EXPECT_EQ(contentOf(game.presetDir() + "Kolvex.ini"), preset) << "the preset stays as the administrator made it";
}

TEST(SystemLayout, TheFirstPresetThereIsCountsAndTheUsersOwnSettingsComeFirst) {
  TestGame game(kSystem);
  const QString school = game.root() + "etc/xdg/schule/kolvex/";
  QDir().mkpath(school);
  QDir().mkpath(game.presetDir());
  writeFile(school + "Kolvex.ini", record(0, 0, 0));
  writeFile(game.presetDir() + "Kolvex.ini", record(1, 0, 1));
  // The folder leer holds no preset and is passed over, schule has the first one, and the preset
  // of etc/xdg comes too late to count.
  game.environment["XDG_CONFIG_DIRS"] =
      game.root() + "etc/xdg/leer:" + game.root() + "etc/xdg/schule:" + game.root() + "etc/xdg";
  {
    ASSERT_TRUE(game.start());
    EXPECT_EQ(game.form().game().SoundOn, 0);
    EXPECT_EQ(game.form().game().HideScore, 0) << "the preset of etc/xdg comes after the school's";
  }
  TestGame own(kSystem);
  QDir().mkpath(own.presetDir());
  writeFile(own.presetDir() + "Kolvex.ini", record(0, 0, 0));
  QDir().mkpath(own.homeDir() + ".config/kolvex");
  // HideScore 1 is found neither in this preset nor in the defaults, so it can only come from the
  // user's own file. SoundOn 1 rules out the preset but would also fit the defaults.
  writeFile(own.homeDir() + ".config/kolvex/Kolvex.ini", record(1, 1, 1));
  ASSERT_TRUE(own.start());
  EXPECT_EQ(own.form().game().SoundOn, 1);
  EXPECT_EQ(own.form().game().HideScore, 1);
}

// The preset is the administrator's, for every user: a child must not take
// its failure for one of the child's own file, nor the other way round.
TEST(SystemLayout, ASettingsFileThatCannotBeReadIsNamedWithTheHelpOfWhoseItIs) {
  struct Case {
    const char* whose;
    bool own;
    shell::HelpTopic help;
  } const cases[] = {{"the preset", false, shell::HelpTopic::PresetNotRead},
                     {"the user's own", true, shell::HelpTopic::SettingsNotRead}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.whose);
    TestGame game(kSystem);
    const QString folder = c.own ? game.homeDir() + ".config/kolvex/" : game.presetDir();
    QDir().mkpath(folder);
    // The first 40 of 254 bytes: the switches are there, but the record is cut short and has to be
    // rejected as a whole.
    writeFile(folder + "Kolvex.ini", record(0, 0, 1).left(40));
    game.dialogs.messageAnswers = {ModalResult::OK};

    ASSERT_TRUE(game.start());

    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    const ShownDialog& error = game.dialogs.shown.front();
    EXPECT_EQ(error.kind, ShownDialog::Kind::Message);
    EXPECT_EQ(error.text, "Fehler beim Lesen von Kolvex.INI\r\r     " + folder + "Kolvex.ini");
    EXPECT_EQ(error.helpText, shell::helpText(c.help, Layout::System));
    // The cut record begins with sound off, so a 1 here shows that nothing was taken over from the
    // readable part.
    EXPECT_EQ(game.form().game().SoundOn, 1) << "the defaults";
  }
}

// A preset made by an administrator may name a pattern of the administrator's
// own, which no child can open: "Öffnen" starts in the shipped patterns then.
TEST(SystemLayout, OnlyALastPatternTheUserCanReadIsProposedByOeffnen) {
  // Qt gives owner, user, group and others one hex digit each, so 0x7555 corresponds to mode 0755:
  // others may enter and read, but not write.
  constexpr auto kOpen = QFile::Permissions(0x7555);
  struct Case {
    const char* where;
    const char* folder;  // below the temporary folder
    bool fileThere;
    QFile::Permissions folderPermissions;
    bool proposed;
  } const cases[] = {
      {"among the shipped patterns", "usr/share/games/kolvex/Reihen", true, kOpen, true},
      {"in a folder the user may not enter", "root/Muster", true, QFile::Permissions(), false},
      {"nowhere: the file is gone", "root/Muster", false, kOpen, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    TestGame game(kSystem);
    const QString pattern = game.root() + c.folder + "/Herz.zrn";
    const QString shipped = game.writePattern("Herz.zrn", kTwoFields);
    QDir().mkpath(game.root() + c.folder);
    // In the first case both paths are the same and the file stays where it is. In the others the
    // shipped copy is removed, after being copied to the new place if the case wants the file to
    // exist.
    if (pattern != shipped) {
      ASSERT_TRUE(!c.fileThere || QFile::copy(shipped, pattern));
      ASSERT_TRUE(QFile::remove(shipped));
    }
    QDir().mkpath(game.presetDir());
    writeFile(game.presetDir() + "Kolvex.ini", record(1, 1, 0, pattern.toUtf8()));
    // The game's folders are the user's to read, the pattern's as the case has it.
    testing_support::OrdinaryUserFileAccess::handOver(game.root(), 0755);
    testing_support::OrdinaryUserFileAccess::handOver(game.homeDir(), 0755);
    // Comes after the copy and the hand-over, because an ordinary user can no longer fill a folder
    // that has no permissions.
    ASSERT_TRUE(QFile::setPermissions(game.root() + c.folder, c.folderPermissions));
    // The result is kept and asserted later. A failing ASSERT_TRUE returns at once, and doing so
    // before the permissions are restored would leave a folder that cannot be cleaned up.
    bool started = false;
    {
      // Permission bits do not stop root, so start-up runs with an ordinary user's file access for
      // the length of this block.
      const testing_support::OrdinaryUserFileAccess asAChild;
      started = game.start();
    }
    ASSERT_TRUE(QFile::setPermissions(game.root() + c.folder, kOpen));  // to be removed again
    ASSERT_TRUE(started);
    EXPECT_TRUE(game.dialogs.shown.empty());

    game.form().sh_OpenMouseUp();
    // The folder can be entered again by now, so the empty proposal in the second case shows that
    // readability was judged during start() and not at this click.
    EXPECT_EQ(game.dialogs.lastOfKind(ShownDialog::Kind::Open).text, c.proposed ? pattern : QString());
    game.form().sh_EndeMouseUp();
    EXPECT_EQ(contentOf(game.homeDir() + ".config/kolvex/Kolvex.ini"), record(1, 1, 0, pattern.toUtf8()))
        << "the path is kept all the same";
  }
}

// ---- the patterns: shipped, the user's own, one click apart -------------------------

TEST(SystemLayout, OeffnenStartsInTheShippedPatternsWithTheUsersOwnOneClickAway) {
  TestGame game(kSystem);
  ASSERT_TRUE(game.start());
  const QString own = game.homeDir() + ".local/share/kolvex/Reihen/";
  // The order is part of the check: the shipped patterns come first, then the user's own.
  const std::vector<platform::FilePlace> both{{game.patternDir(), "Muster des Spiels"}, {own, "Meine Muster"}};

  game.form().sh_OpenMouseUp();
  const ShownDialog& open = game.dialogs.lastOfKind(ShownDialog::Kind::Open);
  EXPECT_EQ(open.initialDir, game.patternDir());
  EXPECT_TRUE(open.text.isEmpty());
  EXPECT_EQ(open.places, both);

  game.form().sh_designMouseUp();
  game.form().sh_EOpenMouseUp();
  EXPECT_EQ(game.dialogs.lastOfKind(ShownDialog::Kind::Open).places, both);
  game.form().sh_ESaveMouseUp();
  const ShownDialog& save = game.dialogs.lastOfKind(ShownDialog::Kind::Save);
  EXPECT_EQ(save.initialDir, own);
  // Saving offers just the user's own folder, since a save into the shipped patterns would be
  // refused anyway.
  EXPECT_EQ(save.places, (std::vector<platform::FilePlace>{{own, "Meine Muster"}}));
}

TEST(SystemLayout, TheFileDialogsOfThePortableFolderKeepTheirSideBar) {
  TestGame game;
  ASSERT_TRUE(game.start());
  game.form().sh_OpenMouseUp();
  // No places are passed in the portable layout, which leaves the dialog's side bar as it is.
  EXPECT_TRUE(game.dialogs.lastOfKind(ShownDialog::Kind::Open).places.empty());
  game.form().sh_designMouseUp();
  game.form().sh_ESaveMouseUp();
  EXPECT_TRUE(game.dialogs.lastOfKind(ShownDialog::Kind::Save).places.empty());
}

TEST(SystemLayout, AShippedPatternPlays) {
  TestGame game(kSystem);
  const QString shipped = game.writePattern("Zwei.zrn", kTwoFields);
  ASSERT_TRUE(game.start());
  game.dialogs.openAnswers = {shipped};
  game.form().sh_OpenMouseUp();
  EXPECT_EQ(game.form().game().GameState, core::gsPlay);
  EXPECT_EQ(game.form().game().PatternCount, 2);
  EXPECT_EQ(game.dialogs.messages().size(), 0u);
}

TEST(SystemLayout, AShippedPatternChangedInTheDesignerIsProposedUnderItsNameInTheUsersOwnFolder) {
  TestGame game(kSystem);
  const QString shipped = game.writePattern("Zwei.zrn", kTwoFields);
  const QByteArray shippedBytes = contentOf(shipped);
  ASSERT_TRUE(game.start());
  const QString own = game.homeDir() + ".local/share/kolvex/Reihen/";
  game.form().sh_designMouseUp();
  game.dialogs.openAnswers = {shipped};
  game.form().sh_EOpenMouseUp();
  // Changes the drawing, so the saved bytes have to differ from the shipped ones. Without this
  // step the inequality below would fail.
  game.form().DesignToggle({5, 5});

  game.dialogs.saveAnswers = {own + "Zwei.zrn"};
  ASSERT_TRUE(game.form().sh_ESaveMouseUp());

  // The queued answer is what the user picks, while this text is what the game proposed before
  // that. The two are checked apart, because the answer would save to the right place whatever was
  // proposed.
  EXPECT_EQ(game.dialogs.lastOfKind(ShownDialog::Kind::Save).text, own + "Zwei.zrn");
  // The size is checked along with the difference, since a file cut short would differ from the
  // shipped one too.
  EXPECT_EQ(contentOf(own + "Zwei.zrn").size(), 132);
  EXPECT_NE(contentOf(own + "Zwei.zrn"), shippedBytes);
  EXPECT_EQ(contentOf(shipped), shippedBytes);
  EXPECT_EQ(game.form().OpenDialog1.FileName, own + "Zwei.zrn") << "the saved file is the pattern in place";
}

TEST(SystemLayout, AUsersOwnPatternOpenedInTheDesignerIsProposedWhereItIs) {
  TestGame game(kSystem);
  ASSERT_TRUE(game.start());
  const QString elsewhere = game.root() + "Klasse/";
  QDir().mkpath(elsewhere);
  // Klasse lies outside both the install and the user's pattern folder, so the proposal may
  // neither be redirected nor fall back to the default folder.
  QFile::copy(game.writePattern("Zwei.zrn", kTwoFields), elsewhere + "Zwei.zrn");
  game.form().sh_designMouseUp();
  game.dialogs.openAnswers = {elsewhere + "Zwei.zrn"};
  game.form().sh_EOpenMouseUp();
  game.form().sh_ESaveMouseUp();
  EXPECT_EQ(game.dialogs.lastOfKind(ShownDialog::Kind::Save).text, elsewhere + "Zwei.zrn");
}

TEST(SystemLayout, NothingIsSavedIntoTheInstallEvenWhereTheFileSystemWouldTakeIt) {
  TestGame game(kSystem);
  const QString shipped = game.writePattern("Zwei.zrn", kTwoFields);
  const QByteArray shippedBytes = contentOf(shipped);
  ASSERT_TRUE(game.start());
  game.form().sh_designMouseUp();
  game.form().DesignToggle({5, 5});
  // One name that exists and one that is new, so both overwriting and creating are refused. The
  // install is writable in this test, which means the refusal has to come from the game itself.
  game.dialogs.saveAnswers = {shipped, game.patternDir() + "Neu.zrn"};
  game.dialogs.messageAnswers = {ModalResult::OK, ModalResult::OK};

  EXPECT_FALSE(game.form().sh_ESaveMouseUp());
  EXPECT_FALSE(game.form().sh_ESaveMouseUp());

  EXPECT_EQ(contentOf(shipped), shippedBytes);
  EXPECT_FALSE(QFileInfo::exists(game.patternDir() + "Neu.zrn"));
  // One message per refusal, so the existing pattern is turned down without a further message
  // before it.
  ASSERT_EQ(game.dialogs.messages().size(), 2u);
  const ShownDialog& refused = game.dialogs.lastOfKind(ShownDialog::Kind::Message);
  EXPECT_EQ(refused.text, "Fehler beim Schreiben der Datei \r\r     " + game.patternDir() + "Neu.zrn");
  EXPECT_EQ(refused.helpText, shell::helpText(shell::HelpTopic::PatternNotWritten, Layout::System));
  EXPECT_EQ(game.form().game().GameState, core::gsDesign) << "the drawing stays";
  // The failed saves must not mark the drawing as saved.
  EXPECT_EQ(game.form().game().DesignDirty, 1);
}

// The save dialog never leads into the install, even where Qt's side bar or
// the last name would: after a refused save, the same name in the user's own.
TEST(SystemLayout, AfterASaveIntoTheInstallTheSameNameIsProposedInTheUsersOwnFolder) {
  TestGame game(kSystem);
  ASSERT_TRUE(game.start());
  const QString own = game.homeDir() + ".local/share/kolvex/Reihen/";
  game.form().sh_designMouseUp();
  game.form().DesignToggle({5, 5});
  game.dialogs.saveAnswers = {game.patternDir() + "Neu.zrn"};
  game.dialogs.messageAnswers = {ModalResult::OK};
  EXPECT_FALSE(game.form().sh_ESaveMouseUp());

  game.form().sh_ESaveMouseUp();

  const ShownDialog& again = game.dialogs.lastOfKind(ShownDialog::Kind::Save);
  // The refused name is kept and just its folder is exchanged, so the user need not type it again.
  EXPECT_EQ(again.text, own + "Neu.zrn");
  EXPECT_EQ(again.initialDir, own);
  EXPECT_EQ(again.notOffered, game.form().folders().installFolders);
  // Two empty lists would also be equal, so this makes sure that the comparison above has
  // something to compare.
  EXPECT_FALSE(again.notOffered.isEmpty());
}

TEST(SystemLayout, AWholeSessionLeavesTheInstallAsItWas) {
  TestGame game(kSystem);
  const QString shipped = game.writePattern("Zwei.zrn", kTwoFields);
  // Taken after the test's own pattern is written and before start(), so whatever start-up might
  // leave in the install counts as a change.
  const auto installBefore = treeOf(game.root() + "usr");
  ASSERT_TRUE(game.start());
  // Two answers for two dialogs: the first click opens the pattern for playing, the second one
  // opens it in the designer.
  game.dialogs.openAnswers = {shipped, shipped};
  game.form().sh_OpenMouseUp();
  game.form().sh_SchwerMouseUp();
  game.form().sh_SoundMouseUp();
  game.form().sh_designMouseUp();
  game.form().sh_EOpenMouseUp();
  game.form().DesignToggle({9, 9});
  game.dialogs.saveAnswers = {game.homeDir() + ".local/share/kolvex/Reihen/Zwei.zrn"};
  ASSERT_TRUE(game.form().sh_ESaveMouseUp());
  game.form().sh_EFertigMouseUp();
  game.form().sh_EndeMouseUp();

  EXPECT_EQ(treeOf(game.root() + "usr"), installBefore);
  // An untouched start would have stored 1, 1, 0, so the zeros show that the clicks reached the
  // user's file. The length 3 is spelled out because QByteArray would otherwise stop at the first
  // zero byte.
  EXPECT_EQ(contentOf(game.homeDir() + ".config/kolvex/Kolvex.ini").left(3), QByteArray("\0\0\0", 3));
}

// ---- the help texts of the system layout --------------------------------------------

TEST(SystemLayout, TheHelpSendsTheTeacherToTheDialogsPlacesNotBesideTheProgram) {
  for (const shell::HelpTopic topic : {shell::HelpTopic::PatternFolderNotMade, shell::HelpTopic::PatternNotRead,
                                       shell::HelpTopic::PatternNotWritten}) {
    const QString text = shell::helpText(topic, Layout::System);
    EXPECT_FALSE(text.contains("neben dem Programm")) << text.toStdString();
    // A topic that had no text of its own for the system layout would be caught here, even if it
    // did not mention the program's folder.
    EXPECT_NE(text, shell::helpText(topic, Layout::Portable));
  }
  // The quoted names are the labels of the file dialogs' places, so renaming a place there means
  // changing these texts as well.
  EXPECT_TRUE(shell::helpText(shell::HelpTopic::PatternNotRead, Layout::System).contains("„Muster des Spiels“"));
  EXPECT_TRUE(shell::helpText(shell::HelpTopic::PatternNotWritten, Layout::System).contains("„Meine Muster“"));
  EXPECT_TRUE(shell::helpText(shell::HelpTopic::PatternNotWritten, Layout::System).contains("installierten Spiel"));
  EXPECT_TRUE(shell::helpText(shell::HelpTopic::PatternFolderNotMade, Layout::System).contains("persönlichen Ordner"));
  // The question about overwriting names no folder that depends on the layout, so both layouts
  // share one text.
  EXPECT_EQ(shell::helpText(shell::HelpTopic::OverwritePattern, Layout::System),
            shell::helpText(shell::HelpTopic::OverwritePattern, Layout::Portable));
}

TEST(SystemLayout, AFailedReadOffersTheSystemLayoutsHelp) {
  TestGame game(kSystem);
  ASSERT_TRUE(game.start());
  const QString broken = game.homeDir() + ".local/share/kolvex/Reihen/Kurz.zrn";
  // 40 bytes are well short of the 132 that a saved pattern has, so reading fails although the
  // file itself can be opened.
  writeFile(broken, QByteArray(40, '\1'));
  game.dialogs.openAnswers = {broken};
  game.form().sh_OpenMouseUp();
  EXPECT_EQ(game.dialogs.lastOfKind(ShownDialog::Kind::Message).helpText,
            shell::helpText(shell::HelpTopic::PatternNotRead, Layout::System));
}

}  // namespace
