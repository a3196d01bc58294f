// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "tests/support/NonRegularFiles.h"
#include "tests/support/TestGame.h"

using namespace core;
using platform::ModalResult;
using testing_support::TestGame;

namespace {

// Puts the game's folders into a given state, starts it and checks whether it comes up or ends,
// and with which messages. Folder changes and dialog answers have to be in place before start(),
// because start-up itself looks at the folders and asks the questions. Afterwards the tests read
// the dialogs shown, terminateCalls and the file system. A start that fails returns false and asks
// for termination once. The helper adds a slash because the game's own folder names end in one.
QString currentFolder() { return QDir::currentPath() + QLatin1Char('/'); }

TEST(StartUp, WithTheFoldersInPlaceTheGameComesUpInTheChooseStateWithoutQuestions) {
  TestGame game;
  ASSERT_TRUE(game.start());
  shell::TForm1& form = game.form();
  EXPECT_TRUE(game.dialogs.shown.empty());
  EXPECT_EQ(form.game().GameState, gsChoose);
  EXPECT_EQ(form.game().PaintColor, core::clBlue);
  EXPECT_EQ(form.game().OrderedMode, 1);
  EXPECT_EQ(form.game().SoundOn, 1);
  EXPECT_EQ(form.game().HideScore, 0);
  EXPECT_EQ(form.game().AppDir, game.appDir());
  EXPECT_EQ(form.game().PatternDir, game.appDir() + "Reihen/");
  EXPECT_EQ(form.game().PictureDir, game.appDir() + "Bilder/");
  EXPECT_EQ(form.OpenDialog1.InitialDir, form.game().PatternDir);
  EXPECT_EQ(form.SaveDialog1.InitialDir, form.game().PatternDir);
  EXPECT_EQ(form.screen().controls().spot(screen::Shape1)->geometry(), QRect(340, 60, 400, 400));
  EXPECT_EQ(form.screen().pictures().BackgroundBmp.width(), 800);
  EXPECT_EQ(form.screen().pictures().BackgroundBmp.height(), 600);
  EXPECT_EQ(form.screen().pictures().ScreenBmp.image(), form.screen().pictures().BackgroundBmp.image());
  // Start-up makes the pattern folder the working directory of the whole process, so a later test
  // in the same run may begin in a different folder than the first one did.
  EXPECT_EQ(currentFolder(), form.game().PatternDir);
  EXPECT_EQ(game.sound.tunesPlayed(), QStringList{"start.mid"});
  EXPECT_EQ(game.terminateCalls, 0);
}

TEST(StartUp, AMissingPatternFolderIsOfferedAndCreatedOnOk) {
  TestGame game(TestGame::Options{.withPatternFolder = false});
  game.dialogs.messageAnswers = {ModalResult::OK};
  // Taken right before start(), since an earlier test in this process may have moved the working
  // directory.
  const QString startFolder = currentFolder();

  ASSERT_TRUE(game.start());

  ASSERT_EQ(game.dialogs.messages().size(), 1u);
  const testing_support::ShownDialog& question = game.dialogs.shown.front();
  EXPECT_EQ(question.text, "Verzeichnis " + game.patternDir() + "\r\rnoch nicht vorhanden. Lege es neu an!");
  EXPECT_EQ(question.type, platform::MsgDlgType::Information);
  EXPECT_EQ(question.buttons,
            (platform::MsgDlgButtons{platform::MsgDlgBtn::OK, platform::MsgDlgBtn::Abort, platform::MsgDlgBtn::Help}));
  EXPECT_EQ(question.helpContext, 909);
  EXPECT_EQ(question.escape, platform::EscapeKey::PressesOK) << "Escape goes along with the message";
  EXPECT_TRUE(QFileInfo(game.patternDir()).isDir());
  // A pattern folder that start-up has just created does not become the working directory, unlike
  // one that was already there.
  EXPECT_EQ(currentFolder(), startFolder);
  EXPECT_EQ(game.form().game().GameState, gsChoose);
  EXPECT_EQ(game.terminateCalls, 0);
}

TEST(StartUp, DecliningTheFolderQuestionEndsTheProgramWithoutCreatingAnything) {
  TestGame game(TestGame::Options{.withPatternFolder = false});
  // One answer is enough here: after the refusal no further dialog is expected, and the folder
  // must still be missing afterwards.
  game.dialogs.messageAnswers = {ModalResult::Abort};

  EXPECT_FALSE(game.start());

  EXPECT_TRUE(game.form().terminateRequested());
  EXPECT_EQ(game.terminateCalls, 1);
  EXPECT_FALSE(QFileInfo::exists(game.patternDir()));
  EXPECT_FALSE(QFileInfo::exists(game.appDir() + "Kolvex.ini"));
}

TEST(StartUp, APatternFolderThatIsAFileGivesTheWarningWithItsPathAndEnds) {
  TestGame game(TestGame::Options{.withPatternFolder = false});
  // A plain file takes the folder's name. It does not count as the folder, so the question comes
  // first, and then creating the folder fails because the name is taken.
  QFile blocker(game.appDir() + "Reihen");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // The first OK answers the offer to create the folder, the second one the warning that it could
  // not be made.
  game.dialogs.messageAnswers = {ModalResult::OK, ModalResult::OK};

  EXPECT_FALSE(game.start());

  ASSERT_EQ(game.dialogs.shown.size(), 2u);
  const testing_support::ShownDialog& warning = game.dialogs.shown[1];
  EXPECT_EQ(warning.text,
            "Fehler beim Erzeugen von \r\r     " + game.patternDir() + "\r\rEventuell Rechte im Netz prüfen.");
  EXPECT_EQ(warning.type, platform::MsgDlgType::Warning);
  EXPECT_EQ(warning.helpContext, 900);
  EXPECT_EQ(game.terminateCalls, 1);
}

TEST(StartUp, AMissingOrDamagedPictureIsNamedAndTheProgramEnds) {
  struct Case {
    const char* file;
    QByteArray content;  // empty: the file is removed
  };
  // Covers two missing pictures and a damaged one. The damaged content begins with BM, the
  // signature of a bitmap file, so looking at the first two bytes would not be enough to reject
  // it.
  const Case cases[] = {
      {"ic_printer.bmp", {}},
      {"background.bmp", {}},
      {"msgscrn.bmp", QByteArray("BM this is no bitmap")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TestGame game;
    const QString path = game.pictureDir() + c.file;
    // Removed in both kinds of case; a damaged picture is then written anew under the same name.
    QFile::remove(path);
    if (!c.content.isEmpty()) {
      QFile damaged(path);
      ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
      damaged.write(c.content);
    }

    EXPECT_FALSE(game.start());

    // A single message naming the full path, so whoever installed the game can see which file to
    // replace.
    ASSERT_EQ(game.dialogs.messages().size(), 1u);
    EXPECT_EQ(game.dialogs.messages().front(), "Bild fehlt oder ist beschädigt: " + path);
    EXPECT_EQ(game.terminateCalls, 1);
    // A start that failed on a picture must not leave a settings file behind.
    EXPECT_FALSE(QFileInfo::exists(game.appDir() + "Kolvex.ini"));
  }
}

// A picture that is no regular file: the picture's message at once, not a
// start-up that waits for a pipe's writer for ever. (Read ahead:
// tests/platform/PictureFiles_test.cpp.)
class StartUpWithAPictureThatIsNoRegularFile : public testing::TestWithParam<testing_support::SpecialFile> {};

TEST_P(StartUpWithAPictureThatIsNoRegularFile, NamesThePictureAndEnds) {
  TestGame game;
  const QString path = game.pictureDir() + "ic_printer.bmp";
  ASSERT_TRUE(QFile::remove(path));
  testing_support::makeSpecialFile(GetParam(), path);
  // Has to be in place before start(), as a blocking open of a pipe without a writer would hang
  // the test. The check of steppedIn() below then tells a prompt refusal from a wait that had to
  // be broken.
  const testing_support::PipeWaitBreaker breaker(path);

  EXPECT_FALSE(game.start());

  EXPECT_FALSE(breaker.steppedIn()) << "start-up waited on the pipe";
  EXPECT_EQ(game.dialogs.messages(), std::vector<QString>{"Bild fehlt oder ist beschädigt: " + path});
  EXPECT_EQ(game.terminateCalls, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StartUpWithAPictureThatIsNoRegularFile,
                         testing::Values(testing_support::SpecialFile::Pipe, testing_support::SpecialFile::Socket),
                         [](const testing::TestParamInfo<testing_support::SpecialFile>& info) {
                           // GoogleTest builds the test names from this, so the result must be
                           // unique and consist of letters, digits and underscores.
                           return std::string(testing_support::nameOf(info.param));
                         });

TEST(StartUp, PictureNamesAreFoundWithoutRegardToCase) {
  TestGame game;
  // On a file system that respects case, the exact name no longer finds this file, so start-up has
  // to match it by another spelling.
  ASSERT_TRUE(QFile::rename(game.pictureDir() + "ic_SoundOn.bmp", game.pictureDir() + "IC_SOUNDON.BMP"));
  EXPECT_TRUE(game.start());
  // The width proves that the renamed picture was really loaded and not just passed over.
  EXPECT_EQ(game.form().screen().pictures().IconSoundOnBmp.width(), 43);
}

}  // namespace
