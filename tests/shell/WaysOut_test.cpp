// SPDX-License-Identifier: GPL-3.0-or-later
// Only "Ende" writes the settings: every other way the program ends leaves
// "Kolvex.ini" exactly as it was, whatever the player changed meanwhile. Each
// way is taken as the program takes it (shell/main.cpp), and then the game
// goes as at the program's end.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <functional>

#include "shell/SessionEnd.h"
#include "tests/patterns/PatternTestSupport.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestGame.h"

using namespace core;
using platform::ModalResult;
using testing_support::TestGame;

namespace {

// Settings a player would change: sound off, random order, the score hidden,
// and one byte more than "Ende" writes.
QByteArray settingsBefore() {
  QByteArray bytes(255, '\0');
  bytes[0] = 0;
  bytes[1] = 0;
  bytes[2] = 1;
  const QByteArray path = "/schule/Reihen/Alt.zrn";
  bytes[3] = char(path.size());
  bytes.replace(4, path.size(), path);
  bytes[254] = 'x';
  return bytes;
}

// Something to lose, as a teacher leaves it: the sound switched on, a pattern
// chosen and played, and a drawing begun in the designer.
void playThenDraw(TestGame& game) {
  shell::TForm1& form = game.form();
  form.sh_SoundMouseUp();
  game.dialogs.openAnswers.push_back(game.writePattern("Treppe.zrn", pattern_tests::kStairsRows));
  form.sh_OpenMouseUp();
  ASSERT_EQ(form.game().GameState, gsPlay);
  form.sh_designMouseUp();
  for (int n : {12, 13, 22}) form.DesignToggle(fieldOfNumber(n));
  ASSERT_TRUE(form.HasUnsavedDrawing());
}

void play(TestGame& game) {
  shell::TForm1& form = game.form();
  form.sh_SoundMouseUp();
  game.dialogs.openAnswers.push_back(game.writePattern("Treppe.zrn", pattern_tests::kStairsRows));
  form.sh_OpenMouseUp();
  ASSERT_EQ(form.game().GameState, gsPlay);
}

void letTheDrawingGo(TestGame& game) { game.dialogs.messageAnswers.push_back(ModalResult::No); }

void saveTheDrawing(TestGame& game) {
  game.dialogs.messageAnswers.push_back(ModalResult::Yes);
  game.dialogs.saveAnswers.push_back(game.patternDir() + "Neu.zrn");
}

// The window system's close command (close button, Alt+F4, the task bar),
// which a desktop also gives every window once a session may end.
void closeTheWindow(TestGame& game) { EXPECT_TRUE(game.form().window().close()) << "the window stayed open"; }

// A desktop that ends the session asks first (and lets the game ask the
// teacher), then closes the windows.
void endTheSession(TestGame& game) {
  EXPECT_TRUE(shell::agreesToEndSession(game.form(), [] { return true; })) << "the logout was taken back";
  closeTheWindow(game);
}

struct WayOut {
  const char* name;
  TestGame::Options options;
  std::function<void(TestGame&)> prepare;  // before start-up
  bool startsUp;
  std::function<void(TestGame&)> changeSomething;
  std::function<void(TestGame&)> answers;  // queued for the questions on the way out
  std::function<void(TestGame&)> leave;
};

void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }

void nothing(TestGame&) {}

class WaysOut : public testing::TestWithParam<WayOut> {};

TEST_P(WaysOut, LeaveTheSettingsFileAsItWas) {
  const WayOut& way = GetParam();
  TestGame game(way.options);
  const QString settings = game.appDir() + "Kolvex.ini";
  testing_support::writeFile(settings, settingsBefore());
  way.prepare(game);
  const QStringList entriesBefore = QDir(game.appDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

  ASSERT_EQ(game.startAndShow(), way.startsUp);
  if (way.startsUp) {
    ASSERT_TRUE(game.dialogs.shown.empty()) << "the settings file was not read as it should be";
    ASSERT_NO_FATAL_FAILURE(way.changeSomething(game));
  }
  way.answers(game);
  ASSERT_NO_FATAL_FAILURE(way.leave(game));
  game.endProgram();

  EXPECT_EQ(testing_support::contentOf(settings), settingsBefore());
  EXPECT_EQ(QDir(game.appDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), entriesBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WaysOut,
    testing::Values(WayOut{"CloseCommandWhilePlaying", {}, nothing, true, play, nothing, closeTheWindow},
                    WayOut{"CloseCommandFromTheDesignerWithTheDrawingLetGo",
                           {},
                           nothing,
                           true,
                           playThenDraw,
                           letTheDrawingGo,
                           closeTheWindow},
                    WayOut{"CloseCommandFromTheDesignerWithTheDrawingSaved",
                           {},
                           nothing,
                           true,
                           playThenDraw,
                           saveTheDrawing,
                           closeTheWindow},
                    WayOut{"LoggingOutWhilePlaying", {}, nothing, true, play, nothing, endTheSession},
                    WayOut{"LoggingOutFromTheDesignerWithTheDrawingLetGo",
                           {},
                           nothing,
                           true,
                           playThenDraw,
                           letTheDrawingGo,
                           endTheSession},
                    WayOut{"LoggingOutFromTheDesignerWithTheDrawingSaved",
                           {},
                           nothing,
                           true,
                           playThenDraw,
                           saveTheDrawing,
                           endTheSession},
                    WayOut{"StartUpWithAPictureMissing",
                           {},
                           [](TestGame& game) { ASSERT_TRUE(QFile::remove(game.pictureDir() + "ic_ok.bmp")); },
                           false,
                           nothing,
                           nothing,
                           nothing},
                    WayOut{"StartUpWithThePatternFolderDeclined", TestGame::Options{.withPatternFolder = false},
                           [](TestGame& game) { game.dialogs.messageAnswers.push_back(ModalResult::Abort); }, false,
                           nothing, nothing, nothing}),
    [](const testing::TestParamInfo<WayOut>& info) { return std::string(info.param.name); });

}  // namespace
