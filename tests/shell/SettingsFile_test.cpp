// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include "tests/support/NonRegularFiles.h"
#include "tests/support/OrdinaryUserFileAccess.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestGame.h"

using namespace core;
using testing_support::contentOf;
using testing_support::OrdinaryUserFileAccess;
using testing_support::SpecialFile;
using testing_support::TestGame;
using testing_support::writeFile;

namespace {

// Compared letter for letter with what start-up shows. The message spells the ending "INI"
// although the file is "Kolvex.ini", so the two spellings must not be aligned.
const QString kReadError = "Fehler beim Lesen von Kolvex.INI";

// The name is appended without a separator, so appDir() has to end in a slash.
QString settingsFile(const TestGame& game) { return game.appDir() + "Kolvex.ini"; }

// A settings record as the game writes it; `size` pads or cuts it.
QByteArray record(std::uint8_t sound, std::uint8_t ordered, std::uint8_t hidden, const QByteArray& path,
                  int size = 254) {
  // Bytes 0 to 2 hold the three flags, byte 3 the path length, and the path starts at byte 4,
  // which leaves 250 of the 254 bytes for it. The rest stays zero: record(1, 1, 0, "/a/b.zrn") is
  // 1, 1, 0, 8, then eight path bytes and 242 zeros.
  QByteArray bytes(size, '\0');
  // The length counts bytes, not characters, and is the full length of the path even where `size`
  // cuts the path itself short.
  const char head[] = {char(sound), char(ordered), char(hidden), char(path.size())};
  for (int i = 0; i < 4 && i < size; ++i) bytes[i] = head[i];
  for (int i = 0; i < path.size() && 4 + i < size; ++i) bytes[4 + i] = path[i];
  return bytes;
}

// ---- first run and "Ende" -----------------------------------------------------------

TEST(SettingsFile, AFirstRunStartsWithTheDefaultsAndEndeWritesThemAs254Bytes) {
  TestGame game;
  ASSERT_TRUE(game.start());
  shell::TForm1& form = game.form();
  EXPECT_TRUE(game.dialogs.shown.empty());
  EXPECT_EQ(form.game().SoundOn, 1);
  EXPECT_EQ(form.game().OrderedMode, 1);
  EXPECT_EQ(form.game().HideScore, 0);
  EXPECT_TRUE(form.OpenDialog1.FileName.isEmpty());
  // Start-up must not create the file by itself; only "Ende" does.
  EXPECT_FALSE(QFileInfo::exists(settingsFile(game)));

  form.sh_EndeMouseUp();

  EXPECT_EQ(contentOf(settingsFile(game)), record(1, 1, 0, {}));
  EXPECT_EQ(game.terminateCalls, 1);
  EXPECT_TRUE(form.terminateRequested());
  EXPECT_TRUE(game.dialogs.shown.empty());
}

TEST(SettingsFile, AnyMouseButtonOnEndeWritesTheFileAndEndsTheProgram) {
  TestGame game;
  ASSERT_TRUE(game.startAndShow());

  // Goes through the control on the shown window, whereas the other tests call sh_EndeMouseUp()
  // directly. Only this way would a handler that listens to the left button alone be noticed.
  QTest::mouseClick(game.form().screen().controls().spot(screen::sh_Ende), Qt::RightButton, {}, QPoint(5, 5));

  EXPECT_EQ(contentOf(settingsFile(game)).size(), 254);
  EXPECT_EQ(game.terminateCalls, 1);
}

TEST(SettingsFile, EndeStoresTheChosenPatternPathWithItsLength) {
  TestGame game;
  ASSERT_TRUE(game.start());
  // The "ä" takes two bytes in UTF-8, so a length byte counted in characters would come out too
  // small and the comparison below would fail.
  const QString path = game.patternDir() + "Bäume im Herbst.zrn";
  game.form().OpenDialog1.FileName = path;

  game.form().sh_EndeMouseUp();

  EXPECT_EQ(contentOf(settingsFile(game)), record(1, 1, 0, path.toUtf8()));
}

TEST(SettingsFile, AChosenPathLongerThan250CharactersIsStoredCutTo250) {
  TestGame game;
  ASSERT_TRUE(game.start());
  // 300 characters in all. The stored part is the slash and 249 times "x", which fills bytes 4 to
  // 253 and leaves no zero at the end; the length byte must say 250, not 300.
  const QString longPath = "/" + QString(299, 'x');
  game.form().OpenDialog1.FileName = longPath;

  game.form().sh_EndeMouseUp();

  EXPECT_EQ(contentOf(settingsFile(game)), record(1, 1, 0, longPath.left(250).toUtf8()));
}

TEST(SettingsFile, SoundOrderAndPatternAreRememberedAtTheNextStart) {
  TestGame first;
  ASSERT_TRUE(first.start());
  shell::TForm1& before = first.form();
  // Both switches start at 1, so one call each brings them to 0, which the second game could not
  // show from its defaults.
  before.sh_SoundMouseUp();
  before.sh_SchwerMouseUp();
  const QString path = first.patternDir() + "Herz.zrn";
  before.OpenDialog1.FileName = path;
  before.sh_EndeMouseUp();

  TestGame second;
  // The second game has a folder of its own, and the file is read during start(), so the copy has
  // to be in place before that.
  ASSERT_TRUE(QFile::copy(settingsFile(first), settingsFile(second)));
  ASSERT_TRUE(second.start());
  const shell::TForm1& after = second.form();

  EXPECT_TRUE(second.dialogs.shown.empty());
  EXPECT_EQ(after.game().SoundOn, 0);
  EXPECT_EQ(after.game().OrderedMode, 0);
  EXPECT_EQ(after.game().HideScore, 0);
  EXPECT_EQ(after.OpenDialog1.FileName, path);
}

TEST(SettingsFile, APathReadAtStartUpIsWrittenBackWhenNoOtherWasChosen) {
  TestGame game;
  // Sound and the hidden score differ from the defaults, so a start that ignored the file could
  // not pass.
  writeFile(settingsFile(game), record(0, 1, 1, "/schule/Reihen/Stern.zrn"));
  ASSERT_TRUE(game.start());
  EXPECT_EQ(game.form().game().HideScore, 1);

  game.form().sh_EndeMouseUp();

  EXPECT_EQ(contentOf(settingsFile(game)), record(0, 1, 1, "/schule/Reihen/Stern.zrn"));
}

// The lowest 80 rows of the 800 pixel wide picture, y from 520 to 599, taken as a copy so that two
// games can be compared pixel by pixel.
QImage toolbarStrip(shell::TForm1& form) { return form.screen().pictures().ScreenBmp.image().copy(0, 520, 800, 80); }

TEST(SettingsFile, StartUpDrawsThePlayToolbarWithTheReadSettingsOnlyWhenThereIsAFile) {
  TestGame withoutFile;
  ASSERT_TRUE(withoutFile.start());
  // Left to the window's first show.
  EXPECT_EQ(toolbarStrip(withoutFile.form()),
            withoutFile.form().screen().pictures().BackgroundBmp.image().copy(0, 520, 800, 80));

  TestGame soundOn, soundOff, unreadable;
  writeFile(settingsFile(soundOn), record(1, 1, 0, {}));
  writeFile(settingsFile(soundOff), record(0, 1, 0, {}));
  // Only 10 bytes long, with the sound flag at 0: if start-up took the flags from a short file,
  // this toolbar would look like that of soundOff.
  writeFile(settingsFile(unreadable), record(0, 1, 0, {}, 10));
  ASSERT_TRUE(soundOn.start());
  ASSERT_TRUE(soundOff.start());
  ASSERT_TRUE(unreadable.start());

  EXPECT_NE(toolbarStrip(soundOn.form()), toolbarStrip(withoutFile.form()));
  // isVisibleTo() asks whether the control would show along with its window. isVisible() would not
  // do, as the window itself has not been shown yet.
  EXPECT_TRUE(soundOn.form().screen().controls().spot(screen::sh_Ende)->isVisibleTo(&soundOn.form().window()));
  // The sound button shows the switch as read from the file.
  EXPECT_NE(toolbarStrip(soundOff.form()), toolbarStrip(soundOn.form()));
  // An unreadable file leaves the defaults, and the toolbar shows them.
  EXPECT_EQ(toolbarStrip(unreadable.form()), toolbarStrip(soundOn.form()));
}

// ---- unusual files ------------------------------------------------------------------

TEST(SettingsFile, AFileOf253BytesGivesTheReadErrorAndTheDefaultsButKeepsItsPathForEnde) {
  TestGame game;
  // All three flags are the opposite of the defaults, so any one taken over would be noticed. The
  // missing byte is only padding: the path ends at byte 11 and is complete.
  writeFile(settingsFile(game), record(0, 0, 1, "/a/b.zrn", 253));
  ASSERT_TRUE(game.start());
  shell::TForm1& form = game.form();

  // ASSERT rather than EXPECT, since front() on an empty list is undefined.
  ASSERT_EQ(game.dialogs.shown.size(), 1u);
  EXPECT_EQ(game.dialogs.shown.front().kind, testing_support::ShownDialog::Kind::PlainMessage);
  EXPECT_EQ(game.dialogs.shown.front().text, kReadError);
  EXPECT_EQ(form.game().SoundOn, 1);
  EXPECT_EQ(form.game().OrderedMode, 1);
  EXPECT_EQ(form.game().HideScore, 0);
  EXPECT_TRUE(form.OpenDialog1.FileName.isEmpty());
  EXPECT_EQ(form.game().GameState, gsChoose);
  EXPECT_EQ(game.terminateCalls, 0);

  // What was read of the record stays in it: with no pattern chosen since, its path goes back.
  game.form().sh_EndeMouseUp();
  // A mixture: the flags are the defaults in use, the path is the one from the rejected file.
  EXPECT_EQ(contentOf(settingsFile(game)), record(1, 1, 0, "/a/b.zrn"));
}

TEST(SettingsFile, AFileOf300BytesIsReadFromItsFirst254AndWrittenBackAs254) {
  TestGame game;
  QByteArray bytes = record(0, 1, 0, "/p/Herz.zrn");
  // 254 + 46 = 300 bytes. The filler is not zero, so any of it that reached the written record
  // would differ from the padding.
  bytes.append(QByteArray(46, '\x07'));
  writeFile(settingsFile(game), bytes);
  ASSERT_TRUE(game.start());
  EXPECT_TRUE(game.dialogs.shown.empty());
  EXPECT_EQ(game.form().game().SoundOn, 0);
  EXPECT_EQ(game.form().OpenDialog1.FileName, "/p/Herz.zrn");

  game.form().sh_EndeMouseUp();

  EXPECT_EQ(contentOf(settingsFile(game)), record(0, 1, 0, "/p/Herz.zrn"));
}

TEST(SettingsFile, FlagsStoredAs2AreKeptUntilSwitchedAndASwitchedBackSoundStores1) {
  TestGame game;
  writeFile(settingsFile(game), record(2, 2, 2, {}));
  ASSERT_TRUE(game.start());
  shell::TForm1& form = game.form();
  EXPECT_EQ(form.game().SoundOn, 2);
  EXPECT_EQ(form.game().OrderedMode, 2);
  EXPECT_EQ(form.game().HideScore, 2);

  // The sound flag goes from 2 to 0 to 1, so its 2 is lost, while the two flags nobody touched go
  // back to the file as 2.
  form.sh_SoundMouseUp();  // off
  form.sh_SoundMouseUp();  // and on again
  form.sh_EndeMouseUp();

  EXPECT_EQ(contentOf(settingsFile(game)), record(1, 2, 2, {}));
}

TEST(SettingsFile, ALengthByteOf255ReadsAsAPathOf250Characters) {
  TestGame game;
  QByteArray bytes = record(1, 1, 0, QByteArray(250, 'q'));
  // More than the record can hold: a path of 255 bytes from byte 4 on would end at 259, past the
  // 254. The reader has to limit the length to 250, and "Ende" then stores 250 in place of the
  // 255.
  bytes[3] = char(255);
  writeFile(settingsFile(game), bytes);
  ASSERT_TRUE(game.start());

  EXPECT_TRUE(game.dialogs.shown.empty());
  EXPECT_EQ(game.form().OpenDialog1.FileName, QString(250, 'q'));
  game.form().sh_EndeMouseUp();
  EXPECT_EQ(contentOf(settingsFile(game)), record(1, 1, 0, QByteArray(250, 'q')));
}

TEST(SettingsFile, AFileNameInOtherLettersIsFoundAndReplaced) {
  TestGame game;
  writeFile(game.appDir() + "KOLVEX.INI", record(0, 0, 0, {}));
  ASSERT_TRUE(game.start());
  EXPECT_EQ(game.form().game().SoundOn, 0);

  game.form().sh_SoundMouseUp();
  game.form().sh_EndeMouseUp();

  EXPECT_EQ(contentOf(game.appDir() + "KOLVEX.INI"), record(1, 0, 0, {}));
  // A second file beside the first would leave two candidates for the next start. The check relies
  // on a file system that tells upper and lower case apart; elsewhere both names mean the same
  // file.
  EXPECT_FALSE(QFileInfo::exists(settingsFile(game)));
}

// ---- protected and broken files --------------------------------------------------

TEST(SettingsFile, AWriteProtectedFileIsReadWithoutMessageAndKeptAsItIsAtEnde) {
  TestGame game;
  const QByteArray pinned = record(0, 0, 0, "/schule/Reihen/Haus.zrn");
  writeFile(settingsFile(game), pinned);
  // Only the file is protected, the folder still takes new files. Renaming a new file over this
  // one would therefore succeed, so "Ende" has to heed the permissions of the file itself.
  ASSERT_TRUE(QFile::setPermissions(settingsFile(game), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  ASSERT_TRUE(game.start());
  shell::TForm1& form = game.form();
  EXPECT_TRUE(game.dialogs.shown.empty());
  EXPECT_EQ(form.game().SoundOn, 0);
  EXPECT_EQ(form.game().OrderedMode, 0);
  EXPECT_EQ(form.OpenDialog1.FileName, "/schule/Reihen/Haus.zrn");

  // Sound and path are changed first, so that a write would show in the content.
  form.sh_SoundMouseUp();
  form.OpenDialog1.FileName = game.patternDir() + "Neu.zrn";
  form.sh_EndeMouseUp();

  EXPECT_EQ(contentOf(settingsFile(game)), pinned);
  EXPECT_EQ(game.terminateCalls, 1);
  EXPECT_TRUE(game.dialogs.shown.empty());
}

TEST(SettingsFile, AWriteThatCannotReplaceTheFileIsSilentAndTheProgramStillEnds) {
  // A folder where the file should be: no file can be renamed over it, not even by root.
  TestGame game;
  ASSERT_TRUE(QDir(game.appDir()).mkdir("Kolvex.ini"));
  // With something in it, the folder cannot be removed as an empty one to make room for the file.
  writeFile(settingsFile(game) + "/inhalt.txt", "bleibt");
  ASSERT_TRUE(game.start());
  ASSERT_EQ(game.dialogs.messages(), std::vector<QString>{kReadError});
  EXPECT_EQ(game.form().game().SoundOn, 1);

  game.form().sh_EndeMouseUp();

  // The one message is still that of start-up; "Ende" added none.
  EXPECT_EQ(game.dialogs.messages().size(), 1u);
  EXPECT_EQ(game.terminateCalls, 1);
  EXPECT_TRUE(QFileInfo(settingsFile(game)).isDir());
  EXPECT_EQ(contentOf(settingsFile(game) + "/inhalt.txt"), "bleibt");
  // Nothing half-written is left beside it.
  EXPECT_EQ(QDir(game.appDir()).entryList(QDir::Files), QStringList{});
}

// ---- files that are no regular files ----------------------------------------------

QStringList everythingIn(const QString& folder) {
  // Hidden and System are needed to see everything: the first lists names with a leading dot, the
  // second pipes, sockets and other entries that QDir::Files passes over.
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

class SettingsFileThatIsNoRegularFile : public testing::TestWithParam<SpecialFile> {};

TEST_P(SettingsFileThatIsNoRegularFile, GivesTheReadErrorAtOnceAndIsLeftAloneByEnde) {
  TestGame game;
  testing_support::makeSpecialFile(GetParam(), settingsFile(game));
  // Opening a pipe can block until somebody opens its other end. The breaker therefore has to
  // exist before start-up first touches the file, and it stays for "Ende", which is checked
  // separately below.
  testing_support::PipeWaitBreaker breaker(settingsFile(game));

  ASSERT_TRUE(game.start());

  EXPECT_FALSE(breaker.steppedIn()) << "start-up waited on the pipe";
  // Before "Ende": where the file was taken for a settings file, "Ende" would
  // go on to write into /dev.
  ASSERT_EQ(game.dialogs.messages(), std::vector<QString>{kReadError});
  // /dev/zero would deliver a full 254 bytes, all zero, so counting the bytes read cannot reject
  // it. Sound and order would then be 0 instead of 1.
  EXPECT_EQ(game.form().game().SoundOn, 1);
  EXPECT_EQ(game.form().game().OrderedMode, 1);
  EXPECT_EQ(game.form().game().HideScore, 0);

  game.form().sh_SoundMouseUp();
  // Taken right before "Ende", so that any difference afterwards comes from it.
  const QStringList entriesBefore = everythingIn(game.appDir());
  game.form().sh_EndeMouseUp();

  EXPECT_FALSE(breaker.steppedIn()) << "\"Ende\" waited on the pipe";
  EXPECT_EQ(game.terminateCalls, 1);
  EXPECT_EQ(game.dialogs.messages().size(), 1u);
  // A rename over the name would leave a regular file there, so each kind is checked to be still
  // what it was; the device is a link, whose target must be unchanged.
  switch (GetParam()) {
    case SpecialFile::Pipe: EXPECT_TRUE(testing_support::isPipe(settingsFile(game))); break;
    case SpecialFile::Socket: EXPECT_TRUE(testing_support::isSocket(settingsFile(game))); break;
    case SpecialFile::EndlessDevice: EXPECT_EQ(QFileInfo(settingsFile(game)).symLinkTarget(), "/dev/zero"); break;
  }
  EXPECT_EQ(everythingIn(game.appDir()), entriesBefore) << "a file was left beside it";
}

INSTANTIATE_TEST_SUITE_P(Kinds, SettingsFileThatIsNoRegularFile,
                         testing::Values(SpecialFile::Pipe, SpecialFile::Socket, SpecialFile::EndlessDevice),
                         [](const testing::TestParamInfo<SpecialFile>& info) {
                           // Becomes part of the test's name, for which GoogleTest accepts only
                           // letters, digits and underscores, and no name twice.
                           return std::string(testing_support::nameOf(info.param));
                         });

// ---- a program folder shared read-only ----------------------------------------------

// A class folder in which nobody may make a new file, while "Kolvex.ini" in
// it may be written: the settings are written into the file itself.
class SettingsFileInAReadOnlyFolder : public testing::TestWithParam<int> {
 protected:
  // Runs after a failed ASSERT too, and before the members are destroyed, so the folder is
  // writable again by the time `game` goes.
  void TearDown() override {
    // Lets the temporary folder be removed again.
    QFile::setPermissions(game.appDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  TestGame game;
};

TEST_P(SettingsFileInAReadOnlyFolder, IsUpdatedInPlaceAndCutToTheRecord) {
  const int oldSize = GetParam();
  // With 300 the record is followed by 46 zero bytes, which "Ende" has to cut off.
  writeFile(settingsFile(game), record(0, 0, 1, "/schule/Reihen/Alt.zrn", oldSize));
  ASSERT_TRUE(game.start());
  ASSERT_TRUE(game.dialogs.shown.empty());
  game.form().sh_SoundMouseUp();
  game.form().OpenDialog1.FileName = "/schule/Reihen/Neu.zrn";
  // Start-up and the changes come first, with full rights, so that only "Ende" meets the
  // restricted folder. 0644 leaves the file writable for its owner, 0555 lets nobody add a file to
  // the folder.
  OrdinaryUserFileAccess::handOver(settingsFile(game), 0644);
  OrdinaryUserFileAccess::handOver(game.appDir(), 0555);
  const QStringList entriesBefore = everythingIn(game.appDir());

  {
    // Holds to the end of this block, so the checks after it run with the usual rights again.
    const OrdinaryUserFileAccess asATeacher;
    ASSERT_TRUE(QFile(settingsFile(game)).open(QIODevice::ReadOnly)) << "the teacher cannot reach the file";
    // Mode bits do not stop root. Were a new file possible here, "Ende" could replace the old one
    // by a rename and the test would prove nothing about writing in place.
    ASSERT_FALSE(QFile(game.appDir() + "neu.txt").open(QIODevice::WriteOnly)) << "the folder takes new files";
    game.form().sh_EndeMouseUp();
  }

  // Compares the size as well: written in place without cutting, the 300-byte file would keep its
  // last 46 bytes.
  EXPECT_EQ(contentOf(settingsFile(game)), record(1, 0, 1, "/schule/Reihen/Neu.zrn"));
  EXPECT_EQ(everythingIn(game.appDir()), entriesBefore) << "a file was left beside it";
  EXPECT_EQ(game.terminateCalls, 1);
  EXPECT_TRUE(game.dialogs.shown.empty());
}

// 254 is already the size of a record, so only the 300 case needs the cut.
INSTANTIATE_TEST_SUITE_P(OldFileSizes, SettingsFileInAReadOnlyFolder, testing::Values(254, 300),
                         [](const testing::TestParamInfo<int>& info) {
                           return "OldFileOf" + std::to_string(info.param) + "Bytes";
                         });

}  // namespace
