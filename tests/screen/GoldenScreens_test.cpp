// SPDX-License-Identifier: GPL-3.0-or-later
// Five whole screens as a child sees them, compared pixel for pixel with
// pictures kept beside this test: they guard every change of the code's
// shape against a change of what the game shows. A commit that changes what
// the game shows on purpose replaces them and says so; to write them anew:
//   KOLVEX_WRITE_GOLDEN=1 build/tests/kolvex_screen_tests --gtest_filter='GoldenScreens.*'

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <algorithm>
#include <functional>

#include "core/Field.h"
#include "tests/support/TestGame.h"

namespace {

using shell::TForm1;

const std::array<const char*, 10> kHeart = {"..........", ".##...##..", "####.####.", "#########.", "#########.",
                                            ".#######..", "..#####...", "...###....", "....#.....", ".........."};

void releaseOn(shell::TForm1& form, int number) {
  const core::Field field = core::fieldOfNumber(number);
  form.Shape1MouseUp(field.column * core::kCellSize + 20, field.row * core::kCellSize + 20);
}

void openHeart(testing_support::TestGame& game) {
  game.dialogs.openAnswers.push_back(game.writePattern(QStringLiteral("Herz.zrn"), kHeart, core::clRed));
  game.form().sh_OpenMouseUp();
}

struct GoldenScreen {
  const char* name;
  std::function<void(testing_support::TestGame&)> play;
  // The counter labels are widgets over the window's picture: a screen that
  // shows them is taken as the whole window draws itself.
  bool withCounters = false;
};

const GoldenScreen kScreens[] = {
    {"start", [](testing_support::TestGame&) {}},
    {"round-with-hints",
     [](testing_support::TestGame& game) {
       openHeart(game);
       for (int number : {12, 13, 17}) releaseOn(game.form(), number);
       for (int wrong = 0; wrong < 4; ++wrong) releaseOn(game.form(), 55);
     }},
    {"end-of-round",
     [](testing_support::TestGame& game) {
       openHeart(game);
       while (game.form().game().GameState == core::gsPlay) releaseOn(game.form(), game.form().game().Target);
     }},
    {"round-in-schwer",
     [](testing_support::TestGame& game) {
       game.form().sh_SchwerMouseUp();
       openHeart(game);
       for (int right = 0; right < 5; ++right) releaseOn(game.form(), game.form().game().Target);
       releaseOn(game.form(), 95);  // one wrong click: no message yet
       // The clock's own ticks would make the picture depend on the machine's speed.
       game.form().Timer1.setEnabled(false);
       game.form().game().Seconds = 7;
       game.form().screen().ShowSeconds();
     },
     true},
    {"designer-with-drawing",
     [](testing_support::TestGame& game) {
       game.form().sh_designMouseUp();
       for (int number : {23, 24, 25, 34, 45, 56, 67, 78}) releaseOn(game.form(), number);
     }},
};

QString goldenPath(const char* name) {
  return QStringLiteral(KOLVEX_SOURCE_DIR "/tests/screen/golden/%1.png").arg(QLatin1String(name));
}

class GoldenScreens : public testing::TestWithParam<GoldenScreen> {};

TEST_P(GoldenScreens, TheWindowShowsExactlyTheKeptPicture) {
  testing_support::TestGame game;
  ASSERT_TRUE(game.startAndShow());
  GetParam().play(game);
  platform::FormWindow& window = game.form().window();
  const QImage shown =
      (GetParam().withCounters ? window.grab().toImage() : window.surface()).convertToFormat(QImage::Format_RGB32);

  if (qEnvironmentVariableIsSet("KOLVEX_WRITE_GOLDEN")) {
    QDir().mkpath(QStringLiteral(KOLVEX_SOURCE_DIR "/tests/screen/golden"));
    ASSERT_TRUE(shown.save(goldenPath(GetParam().name)));
    GTEST_SKIP() << "written " << goldenPath(GetParam().name).toStdString();
  }
  const QImage kept = QImage(goldenPath(GetParam().name)).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(kept.isNull()) << "missing " << goldenPath(GetParam().name).toStdString();
  ASSERT_EQ(shown.size(), kept.size());
  int differing = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (shown.pixel(x, y) != kept.pixel(x, y)) ++differing;
  EXPECT_EQ(differing, 0) << "pixels differ from " << goldenPath(GetParam().name).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, GoldenScreens, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<GoldenScreen>& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
