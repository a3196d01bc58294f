// SPDX-License-Identifier: GPL-3.0-or-later
// Only one set of pictures is held: what was read ahead for a drawing scale
// the window does not draw at (a wrong guess before the screen was known)
// goes once the screen has read its pictures, and again after a scale change.

#include <gtest/gtest.h>

#include "platform/speed/PicturesReadAhead.h"
#include "tests/support/TestGame.h"

namespace {

TEST(PictureSetsHeld, PicturesReadAheadForAnotherScaleAreLetGoOnceTheScreenHasItsOwn) {
  testing_support::TestGame game(testing_support::TestGame::Options{.withScaledPictures = true});
  ASSERT_TRUE(game.start());
  screen::Screen& screen = game.form().screen();
  ASSERT_EQ(screen.scale(), 1);

  for (const int guessed : {2, 3}) {
    SCOPED_TRACE(guessed);
    platform::PicturesReadAhead ahead(game.pictureDir(), [guessed] { return guessed; });
    // The whole set of that scale was read: fifteen pictures at least.
    ASSERT_GE(ahead.held(), 15u);
    screen.LoadPictures(game.pictureDir(), ahead);
    EXPECT_EQ(ahead.held(), 0u);
  }

  // Read ahead for the scale drawn at, a change of scale reads what it needs
  // and holds nothing beyond.
  platform::PicturesReadAhead ahead(game.pictureDir(), [] { return 1; });
  screen.LoadPictures(game.pictureDir(), ahead);
  platform::PicturesReadAhead aheadForAnother(game.pictureDir(), [] { return 3; });
  screen.MakePicturesAnew(game.pictureDir(), aheadForAnother);
  EXPECT_EQ(aheadForAnother.held(), 0u);
  EXPECT_EQ(screen.pictures().BackgroundBmp.width(), 800);
}

}  // namespace
