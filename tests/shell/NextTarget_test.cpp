// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/shell/RoundFixture.h"

using namespace core;
using core_testing::countColour;
using core_testing::squareInside;

namespace {

// Plays whole rounds through the form's own handlers and checks which field is asked next, in
// ascending and in random order. A test opens a pattern written as ten rows of ten characters,
// reads the wanted number from Target and releases on it, which paints the field and picks the
// next one, until the last field ends the round. The order in force when a number is picked
// decides, so a test sets it before opening the pattern or before the release in question.
class TargetChoice : public core_testing::RoundFixture {};

TEST_F(TargetChoice, AWholeRoundInAscendingOrderAsksTheFieldsInNumberOrderAndCongratulatesAtTheEnd) {
  // A field's number is row * 10 + column + 1 with both counted from 0: the mark in row 5, column
  // 9 is 60, the one in row 9, column 2 is 93.
  openPattern("Treppe.zrn",
              {"....#.....",  // 5
               "......##..",  // 17, 18
               "..........", "..........", "..........",
               ".........#",                                             // 60
               "..........", "..........", "..........", "..#......."},  // 93
              core::clRed);
  ASSERT_EQ(form().game().GameState, gsPlay);
  // Opening plays no tune; announcing the first number sounds "right".
  EXPECT_EQ(game.sound.events, QStringList{"effect right.wav"});

  const int fields[] = {5, 17, 18, 60, 93};
  int painted = 0;
  for (int number : fields) {
    SCOPED_TRACE(number);
    // Checked before the release, because a release on any other field would count as an error and
    // leave the rest of the loop without meaning.
    ASSERT_EQ(form().game().Target, number);
    releaseOn(number);
    ++painted;
    EXPECT_EQ(form().game().Correct, painted);
    EXPECT_EQ(form().screen().controls().counter(screen::lb_Richtige)->text(), QString::number(painted));
    EXPECT_EQ(form().game().Painted[std::size_t(gridIndex(fieldOfNumber(number)))], 1);
    EXPECT_EQ(platform::fromQRgb(window().pixel(squareInside(number))), core::clRed);
    // The window and the buffer are separate pictures and both must receive the colour.
    EXPECT_EQ(platform::fromQRgb(buffer().pixel(squareInside(number))), core::clRed);
  }

  EXPECT_EQ(form().game().Errors, 0);
  EXPECT_EQ(form().game().GameState, gsEnded);
  EXPECT_EQ(form().game().RoundDone, 1);
  EXPECT_FALSE(form().Timer1.enabled());
  EXPECT_EQ(form().game().Target, 93);  // the last number stays
  // Five announcements, then the tune of success instead of a sixth "right".
  EXPECT_EQ(game.sound.events,
            (QStringList{"effect right.wav", "effect right.wav", "effect right.wav", "effect right.wav",
                         "effect right.wav", "open geschafft.mid", "play geschafft.mid"}));
  EXPECT_TRUE(visible(form().screen().controls().spot(screen::sh_Printer)));
  EXPECT_FALSE(visible(form().screen().controls().spot(screen::sh_color)));
  EXPECT_EQ(form().game().MessageShown, 1);
  EXPECT_EQ(messageArea(), messageBoxWith("Prima! Alle Zahlen", "richtig angemalt!"));
}

TEST_F(TargetChoice, InRandomOrderTheWalksStartAtTheDrawnFieldsOfAnUnseededGenerator) {
  // Must come before the pattern is opened, since opening already picks the first number.
  form().sh_SchwerMouseUp();
  // Draws after start-up, row before column: 0,0 (field 1), 8,2 (field 83),
  // 2,6 (field 27), 3,1 (field 32).
  openPattern("Vier.zrn", {"......#...",  // 7
                           ".........#",  // 20
                           "..........", "..........",
                           ".........#",  // 50
                           "..........", "..........", "..........",
                           ".........#",  // 90
                           ".........."});
  // From field 1 the walk finds the lowest field, from 83 the next one after
  // it, from 27 the next unpainted one, and from 32 it wraps past 100.
  const int expected[] = {7, 90, 50, 20};
  // Traced: 1 walks up to 7, 83 to 90 and 27 to 50. From 32 the walk passes 50 and 90, both
  // painted, goes on from 1 after 100, passes 7 and stops at 20. One additional or missing draw
  // anywhere before this would change the sequence.
  for (int number : expected) {
    SCOPED_TRACE(number);
    ASSERT_EQ(form().game().Target, number);
    releaseOn(number);
  }
  EXPECT_EQ(form().game().GameState, gsEnded);
  EXPECT_EQ(form().game().RoundDone, 1);
  EXPECT_EQ(form().game().Correct, 4);
  // One announcement on opening and one after each of the first three releases; the fourth release
  // ends the round without another.
  EXPECT_EQ(game.sound.effectsPlayed(), (QStringList{"right.wav", "right.wav", "right.wav", "right.wav"}));
  // In this order the tune comes last, after the board shows the end.
  EXPECT_EQ(game.sound.events.last(), "play geschafft.mid");
  EXPECT_EQ(game.sound.tunesPlayed(), QStringList{"geschafft.mid"});
}

TEST_F(TargetChoice, APatternWithoutFieldsIsCompletedAtOnceInEitherOrder) {
  for (const bool ascending : {true, false}) {
    SCOPED_TRACE(ascending ? "Leicht" : "Schwer");
    // A new game for each order, so that the second pass does not begin with the ended round of
    // the first.
    testing_support::TestGame fresh;
    ASSERT_TRUE(fresh.start());
    fresh.form().game().OrderedMode = ascending ? 1 : 0;
    // Drops the sounds of starting up, so the checks below see only what opening the pattern
    // plays.
    fresh.sound.events.clear();
    const QString path =
        fresh.writePattern("Leer.zrn", {"..........", "..........", "..........", "..........", "..........",
                                        "..........", "..........", "..........", "..........", ".........."});
    fresh.dialogs.openAnswers.push_back(path);

    fresh.form().sh_OpenMouseUp();

    EXPECT_EQ(fresh.form().game().GameState, gsEnded);
    EXPECT_EQ(fresh.form().game().RoundDone, 1);
    // No field was ever found, so no number is wanted and none is announced: the tune is the only
    // thing heard.
    EXPECT_EQ(fresh.form().game().Target, 0);
    EXPECT_EQ(fresh.form().game().MessageShown, 1);
    EXPECT_TRUE(fresh.form().screen().controls().spot(screen::sh_Printer)->isVisibleTo(&fresh.form().window()));
    EXPECT_TRUE(fresh.sound.effectsPlayed().isEmpty());
    EXPECT_EQ(fresh.sound.tunesPlayed(), QStringList{"geschafft.mid"});
  }
}

TEST_F(TargetChoice, SwitchingTheOrderDuringARoundTakesEffectWithTheNextNumber) {
  form().sh_SchwerMouseUp();
  openPattern("Vier.zrn", {"..#.......",  // 3
                           "..........", "..........", "..........",
                           ".........#",  // 50
                           ".........#",  // 60
                           "..........", "..........",
                           "...#......",  // 84
                           ".........."});
  ASSERT_EQ(form().game().Target, 3);  // random walk from field 1

  form().sh_LeichtMouseUp();
  // The step in ascending order uses up no draw. That is why 83, the second draw, is still the
  // next starting point when the random order returns below.
  releaseOn(3);
  EXPECT_EQ(form().game().Target, 50);  // ascending; the random walk from 83 would give 84

  form().sh_SchwerMouseUp();
  releaseOn(50);
  EXPECT_EQ(form().game().Target, 84);  // random walk from 83; ascending would give 60

  // The fields already painted stay painted.
  for (int number : {3, 50}) {
    EXPECT_NE(form().game().Painted[std::size_t(gridIndex(fieldOfNumber(number)))], 0);
    EXPECT_EQ(platform::fromQRgb(window().pixel(squareInside(number))), core::clRed);
  }
}

TEST_F(TargetChoice, TheLampsSwitchTheCountersAndPressingTheLitLampChangesNothing) {
  openPattern("Eins.zrn", {"#.........", "..........", "..........", "..........", "..........", "..........",
                           "..........", "..........", "..........", ".........#"});
  const QPoint leicht(85, 465), schwer(185, 465);
  // Reads the pixels anew at each call and gives the lamp of "Leicht" first, then that of
  // "Schwer"; red is lit, grey is not.
  auto lamps = [&] {
    return std::pair{platform::fromQRgb(window().pixel(leicht)), platform::fromQRgb(window().pixel(schwer))};
  };
  // Ascending: the score panel of the round start shows the counters.
  ASSERT_TRUE(visible(form().screen().controls().counter(screen::lb_Richtige)));
  ASSERT_EQ(lamps(), std::pair(core::clRed, core::clGray));

  form().sh_LeichtMouseUp();  // already lit: not even a redraw, which would hide the counters
  EXPECT_EQ(form().game().OrderedMode, 1);
  EXPECT_TRUE(visible(form().screen().controls().counter(screen::lb_Richtige)));

  // Going to random order moves the light but leaves the counters in view.
  form().sh_SchwerMouseUp();
  EXPECT_EQ(form().game().OrderedMode, 0);
  EXPECT_EQ(lamps(), std::pair(core::clGray, core::clRed));
  EXPECT_TRUE(visible(form().screen().controls().counter(screen::lb_Fehler)));

  form().sh_LeichtMouseUp();
  EXPECT_EQ(form().game().OrderedMode, 1);
  EXPECT_EQ(lamps(), std::pair(core::clRed, core::clGray));
  // Going back to ascending order does redraw the panel, and all three counters disappear with it,
  // although the round is still running.
  EXPECT_FALSE(visible(form().screen().controls().counter(screen::lb_Richtige)));
  EXPECT_FALSE(visible(form().screen().controls().counter(screen::lb_Fehler)));
  EXPECT_FALSE(visible(form().screen().controls().counter(screen::lb_zeit)));
}

}  // namespace
