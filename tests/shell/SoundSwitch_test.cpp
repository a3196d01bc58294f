// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>

#include "tests/support/TestGame.h"

using namespace core;
using testing_support::TestGame;

namespace {

// Flips a started game's sound switch through the form's handlers and reads the outcome from the
// recorded sound events, SoundOn and single pixels. The fixture starts a fresh game for each test,
// so the event list already holds the start tune, and tests that compare the whole list clear it
// first. StartTune builds its own games instead, because its settings file has to exist before
// start-up.
class SoundSwitch : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game.start()); }
  TestGame game;
};

TEST_F(SoundSwitch, OffSilencesTheTuneAndOnStartsTheStartTuneAfresh) {
  shell::TForm1& form = game.form();
  form.sh_SoundMouseUp();
  EXPECT_EQ(form.game().SoundOn, 0);
  EXPECT_EQ(game.sound.events.last(), "stop");
  // Icon pixel (20, 20) shows up at screen pixel (60, 540), which puts the icon's corner at (40,
  // 520).
  EXPECT_EQ(form.screen().pictures().ScreenBmp.canvas().pixel(60, 540),
            form.screen().pictures().IconSoundOffBmp.canvas().pixel(20, 20));

  form.sh_SoundMouseUp();
  EXPECT_EQ(form.game().SoundOn, 1);
  // The list still holds the events of start-up and of switching off, so just the last two are
  // compared.
  EXPECT_EQ(game.sound.events.mid(game.sound.events.size() - 2), (QStringList{"open start.mid", "play start.mid"}));
  EXPECT_EQ(form.screen().pictures().ScreenBmp.canvas().pixel(60, 540),
            form.screen().pictures().IconSoundOnBmp.canvas().pixel(20, 20));
}

TEST_F(SoundSwitch, WithSoundOffNoTuneAndNoEffectIsPlayed) {
  shell::TForm1& form = game.form();
  form.sh_SoundMouseUp();
  game.sound.events.clear();
  form.PlayMusic("geschafft.mid");
  form.PlayEffect(shell::efRight);
  form.PlayEffect(shell::efWrong);
  EXPECT_TRUE(game.sound.events.isEmpty());
}

TEST_F(SoundSwitch, SwitchingOffWithNoTuneOpenShowsNoErrorAndShowsTheOffIcon) {
  shell::TForm1& form = game.form();
  // Without its file the tune cannot open, which leaves the switch nothing to stop.
  QFile::remove(game.pictureDir() + "geschafft.mid");
  form.PlayMusic("geschafft.MID");
  ASSERT_FALSE(game.sound.hasOpenTune());

  form.sh_SoundMouseUp();

  EXPECT_TRUE(game.dialogs.shown.empty());
  EXPECT_EQ(form.game().SoundOn, 0);
  EXPECT_EQ(form.screen().Canvas().pixel(60, 540), form.screen().pictures().IconSoundOffBmp.canvas().pixel(20, 20));
}

TEST_F(SoundSwitch, EffectsAndTunesComeFromThePictureFolderWhateverTheirSpelling) {
  shell::TForm1& form = game.form();
  game.sound.events.clear();
  form.PlayMusic("start.MID");
  form.PlayMusic("geschafft.MID");
  form.PlayEffect(shell::efRight);
  form.PlayEffect(shell::efWrong);
  // 31 is neither effect and adds no entry to the expected list.
  form.PlayEffect(31);
  EXPECT_EQ(game.sound.events, (QStringList{"open start.mid", "play start.mid", "open geschafft.mid",
                                            "play geschafft.mid", "effect right.wav", "effect wrong.wav"}));
}

}  // namespace

// The start tune waits for the settings: a teacher who left the sound off
// gets a silent start on every machine of the room.
TEST(StartTune, SoundsAtStartUpOnlyUnlessTheStoredSoundIsOff) {
  struct Case {
    const char* settings;  // the settings file's first byte, or none
    QStringList heard;
  };
  const QStringList tune{"open start.mid", "play start.mid"};
  // A null pointer means no file, while "\x00" points to a real zero byte. The 7 shows that on is
  // not limited to 1.
  for (const Case& c : {Case{nullptr, tune}, Case{"\x01", tune}, Case{"\x07", tune}, Case{"\x00", {}}}) {
    SCOPED_TRACE(c.settings ? int(c.settings[0]) : -1);
    TestGame game;
    if (c.settings) {
      QByteArray record(254, '\0');
      record[0] = c.settings[0];
      record[1] = 1;
      // The file closes at the end of this block, so its bytes are written before the game starts.
      QFile file(game.appDir() + "Kolvex.ini");
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(record);
    }
    ASSERT_TRUE(game.startAndShow());
    EXPECT_EQ(game.sound.events, c.heard);
  }
}
