// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QTest>

#include "core/PatternRecord.h"
#include "tests/shell/RoundFixture.h"

using namespace core;
using core_testing::countColour;
using core_testing::numberArea;
using core_testing::squareInside;

namespace {

// Tests what a mouse release does to a running or an ended round on the board of 10 x 10 fields.
// The tests open a pattern through a queued dialog answer, send releases and then read the
// counters, the clock, the sounds and the pixels of the window and the buffer. openTwelve has to
// run before the first release wherever a test relies on 12 being asked. Where cases must not
// affect each other, a new TestGame is built for each, so that no streak, score or running clock
// carries over.
class FieldClicks : public core_testing::RoundFixture {
 protected:
  // Opens a pattern of the fields 12 and 40, so that 12 is asked first.
  void openTwelve() {
    // Fields count from 1 along the rows, ten to a row: row 1, column 1 is 10 + 1 + 1 = 12, and
    // row 3, column 9 is 30 + 9 + 1 = 40.
    openPattern("Zwoelf.zrn",
                {"..........", ".#........", "..........", ".........#", "..........", "..........", "..........",
                 "..........", "..........", ".........."},
                core::clBlue);
    ASSERT_EQ(form().game().Target, 12);
  }
};

TEST_F(FieldClicks, WrongClicksCountThenBringTheMessageBoxThenTheHintsUntilTheNextRelease) {
  openTwelve();
  game.sound.events.clear();
  const QImage boardBefore = window().copy(340, 60, 400, 400);

  // The box comes with the third wrong click and the hints not yet, so the board has to match the
  // copy after each of the three.
  for (int streak = 1; streak <= 3; ++streak) {
    SCOPED_TRACE(streak);
    releaseOn(57);
    EXPECT_EQ(form().game().Errors, streak);
    EXPECT_EQ(form().game().WrongStreak, streak);
    EXPECT_EQ(form().screen().controls().counter(screen::lb_Fehler)->text(), QString::number(streak));
    EXPECT_EQ(form().game().MessageShown, streak == 3 ? 1 : 0);
    EXPECT_EQ(form().game().HintsShown, 0);
    EXPECT_EQ(window().copy(340, 60, 400, 400), boardBefore);  // redrawn as it was
  }
  EXPECT_TRUE(form().Timer1.enabled());
  EXPECT_EQ(game.sound.effectsPlayed(), (QStringList{"wrong.wav", "wrong.wav", "wrong.wav"}));
  EXPECT_EQ(messageArea(), messageBoxWith("Falsch! Das war 57!", "Klicke auf 12!"));

  // The fourth wrong click running is the first to bring the hints. A different field shows that
  // the box names the newest click, not the 57 before it.
  releaseOn(30);
  EXPECT_EQ(form().game().Errors, 4);
  EXPECT_EQ(form().game().WrongStreak, 4);
  EXPECT_EQ(form().game().MessageShown, 1);
  EXPECT_EQ(form().game().HintsShown, 1);
  EXPECT_EQ(messageArea(), messageBoxWith("Falsch! Das war 30!", "Klicke auf 12!"));
  // The marks have to be on both surfaces. Field 30 is the wrong click, 5 stands for the numbers
  // on the way to the target, and 12 is the target itself.
  for (const QImage* surface : {&window(), &buffer()}) {
    EXPECT_GT(countColour(*surface, numberArea(30), core::clRed), 0);
    EXPECT_GT(countColour(*surface, numberArea(5), core::clSilver), 0);
    EXPECT_GT(countColour(*surface, numberArea(12), core::clGreen), 0);
    EXPECT_EQ(countColour(*surface, numberArea(13), core::clSilver), 0);  // hints stop at 12
  }

  // The next release, here the right one, first takes box and hints away.
  releaseOn(12);
  EXPECT_EQ(form().game().MessageShown, 0);
  EXPECT_EQ(form().game().HintsShown, 0);
  EXPECT_EQ(form().game().WrongStreak, 0);
  EXPECT_EQ(form().game().Errors, 4);
  EXPECT_EQ(form().game().Correct, 1);
  EXPECT_EQ(form().game().Target, 40);
  for (const QImage* surface : {&window(), &buffer()}) {
    EXPECT_EQ(countColour(*surface, numberArea(30), core::clRed), 0);
    EXPECT_EQ(countColour(*surface, numberArea(5), core::clSilver), 0);
    EXPECT_EQ(platform::fromQRgb(surface->pixel(squareInside(12))), core::clBlue);
    EXPECT_GT(countColour(*surface, numberArea(12), core::clGray), 0);
  }
  EXPECT_NE(messageArea(), messageBoxWith("Falsch! Das war 30!", "Klicke auf 12!"));
}

TEST_F(FieldClicks, EveryWrongClickFromTheFourthBringsBoxRedNumberAndHintsAndTheNextReleaseRestoresTheWholeBox) {
  openTwelve();
  for (int streak = 1; streak <= 3; ++streak) releaseOn(57);

  struct WrongClick {
    int streak;
    int field;
    int fieldBefore;  // the wrong field of the click before, red no more
  };
  // The cases go on in one round, so their order matters: streak 4 follows the 57 above, 5 follows
  // 30 and 6 follows 88. The 57 had brought only the box, so the first case has no red to take
  // away. Every wrong field lies above 12, so red never falls on a number that has to be silver or
  // green.
  for (const WrongClick click : {WrongClick{4, 30, 57}, WrongClick{5, 88, 30}, WrongClick{6, 64, 88}}) {
    SCOPED_TRACE(click.streak);
    releaseOn(click.field);
    EXPECT_EQ(form().game().WrongStreak, click.streak);
    EXPECT_EQ(form().game().MessageShown, 1);
    EXPECT_EQ(form().game().HintsShown, 1);
    EXPECT_EQ(messageArea(), messageBoxWith(QStringLiteral("Falsch! Das war %1!").arg(click.field), "Klicke auf 12!"));
    for (const QImage* surface : {&window(), &buffer()}) {
      EXPECT_GT(countColour(*surface, numberArea(click.field), core::clRed), 0);
      EXPECT_EQ(countColour(*surface, numberArea(click.fieldBefore), core::clRed), 0);
      EXPECT_GT(countColour(*surface, numberArea(7), core::clSilver), 0);
      EXPECT_GT(countColour(*surface, numberArea(12), core::clGreen), 0);
    }
  }

  releaseOn(12);

  // The box's whole area is the target panel again, exactly as in a round
  // that had no wrong click at all.
  testing_support::TestGame reference;
  ASSERT_TRUE(reference.start());
  reference.dialogs.openAnswers.push_back(
      reference.writePattern("Zwoelf.zrn",
                             {"..........", ".#........", "..........", ".........#", "..........", "..........",
                              "..........", "..........", "..........", ".........."},
                             core::clBlue));
  reference.form().sh_OpenMouseUp();
  // The same correct click as above puts both games at target 40. Only the six wrong clicks set
  // them apart, and those must leave no trace in the panel.
  const core::Field twelve = fieldOfNumber(12);
  reference.form().Shape1MouseUp(twelve.column * kCellSize + 20, twelve.row * kCellSize + 20);
  const QRect box(20, 135, 280, 170);
  EXPECT_EQ(window().copy(box), reference.form().screen().Canvas().image().copy(box));
  EXPECT_EQ(buffer().copy(box), reference.form().screen().pictures().ScreenBmp.image().copy(box));
}

// Pattern files from elsewhere may mark fields with any nonzero byte; the game
// keeps the byte and plays the field like any other.
TEST_F(FieldClicks, APatternWhoseCellsHoldOtherValuesThanOnePlaysToItsEnd) {
  core::PatternRecord record;
  record.setColor(core::clBlue);
  core::Cells cells{};
  // The numbers rise because the loop below expects them as targets in this order. The values
  // include the largest byte, 255, and 128, which would turn negative if a cell were read as a
  // signed byte.
  const std::pair<int, std::uint8_t> marked[] = {{3, 2}, {45, 7}, {99, 255}, {100, 128}};
  for (const auto& [number, value] : marked) cells[std::size_t(gridIndex(fieldOfNumber(number)))] = value;
  record.setCells(cells);
  const QString path = game.patternDir() + QStringLiteral("Bunt.zrn");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(reinterpret_cast<const char*>(record.bytes.data()), qint64(record.bytes.size()));
  file.close();
  game.dialogs.openAnswers.push_back(path);
  form().sh_OpenMouseUp();

  for (const auto& [number, value] : marked) {
    SCOPED_TRACE(number);
    ASSERT_EQ(form().game().Target, number);
    releaseOn(number);
    EXPECT_EQ(form().game().Painted[std::size_t(gridIndex(fieldOfNumber(number)))], value);
    EXPECT_EQ(platform::fromQRgb(window().pixel(squareInside(number))), core::clBlue);
  }
  EXPECT_EQ(form().game().Errors, 0);
  EXPECT_EQ(form().game().Correct, 4);
  EXPECT_EQ(form().game().RoundDone, 1);
  EXPECT_EQ(form().game().GameState, gsEnded);
}

// Painting 12 moves the target to 40, so the second release on 12 is an error although the first
// was correct. Neither of the wrong clicks moves the target on.
TEST_F(FieldClicks, PaintedFieldsAndFieldsOutsideThePatternAreWrongClicks) {
  openTwelve();
  releaseOn(12);
  releaseOn(12);  // painted already
  releaseOn(1);   // not in the pattern
  EXPECT_EQ(form().game().Correct, 1);
  EXPECT_EQ(form().game().Errors, 2);
  EXPECT_EQ(form().game().Target, 40);
}

TEST_F(FieldClicks, ReleasesOutsideTheBoardAreIgnoredAndJustLeftOfItCountForColumnZero) {
  struct Case {
    int x, y;
    int correct, errors;
  };
  // Target 31 (column 0, row 3): the board is 400 x 400, offsets from its corner.
  const Case cases[] = {
      {-10, 125, 1, 0},  // pressed on field 31, released 10 pixels left of the board
      {-39, 139, 1, 0}, {5, 125, 1, 0}, {45, 125, 0, 1}, {-40, 125, 0, 0},
      {400, 125, 0, 0}, {5, 400, 0, 0}, {5, -40, 0, 0},  {-500, -500, 0, 0},
  };
  // The left limit lies between -39 and -40. Cells are 40 pixels wide and integer division drops
  // the fraction towards zero, so -39 / 40 is 0, still column 0, while -40 / 40 is -1. With x = 45
  // the release hits column 1, field 32, which is not in the pattern. To the right and below, 400
  // is the first pixel past the board.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    testing_support::TestGame fresh;
    ASSERT_TRUE(fresh.start());
    // Field 91 keeps the round going after the correct click on 31. With 31 alone that click would
    // end the round and stop the clock, and the check of Timer1 would fail.
    fresh.dialogs.openAnswers.push_back(
        fresh.writePattern("Rand.zrn", {"..........", "..........", "..........", "#.........", "..........",
                                        "..........", "..........", "..........", "..........", "#........."}));
    fresh.form().sh_OpenMouseUp();
    ASSERT_EQ(fresh.form().game().Target, 31);

    fresh.form().Shape1MouseUp(c.x, c.y);

    EXPECT_EQ(fresh.form().game().Correct, c.correct);
    EXPECT_EQ(fresh.form().game().Errors, c.errors);
    EXPECT_EQ(fresh.form().Timer1.enabled(), c.correct + c.errors > 0);  // ignored releases do not start the clock
  }
}

TEST_F(FieldClicks, RealMouseReleasesOfEitherButtonReachTheBoardAndMayEndOutsideIt) {
  ASSERT_TRUE(game.form().window().isHidden());
  form().window().show();
  QCoreApplication::processEvents();
  openPattern("Rand.zrn", {"..........", "..........", "..........", "#.........", "..........", "..........",
                           "..........", "..........", "..........", "#........."});
  ASSERT_EQ(form().game().Target, 31);

  // Pressed on field 31 and released 10 pixels left of the board.
  QTest::mousePress(form().screen().controls().spot(screen::Shape1), Qt::LeftButton, {}, QPoint(20, 125));
  QTest::mouseRelease(form().screen().controls().spot(screen::Shape1), Qt::LeftButton, {}, QPoint(-10, 125));
  EXPECT_EQ(form().game().Correct, 1);
  EXPECT_EQ(form().game().Target, 91);

  // The right button paints as the left one.
  QTest::mouseClick(form().screen().controls().spot(screen::Shape1), Qt::RightButton, {}, QPoint(20, 380));
  // y = 380 lies in row 9 and x = 20 in column 0, which is field 91. It is the last one of the
  // pattern, so this click also ends the round.
  EXPECT_EQ(form().game().Correct, 2);
  EXPECT_EQ(form().game().GameState, gsEnded);
  EXPECT_EQ(platform::fromQRgb(window().pixel(squareInside(91))), core::clRed);
}

TEST_F(FieldClicks, AnyReleaseOnAnEndedRoundStartsThePatternAgainWithTheClockOff) {
  openTwelve();
  releaseOn(12);
  releaseOn(40);
  ASSERT_EQ(form().game().GameState, gsEnded);
  ASSERT_FALSE(form().Timer1.enabled());
  game.sound.events.clear();

  // In a running round a release this far out is ignored. Here it restarts the round and is itself
  // counted neither as correct nor as an error.
  form().Shape1MouseUp(-1000, 2000);  // pressed on the board, released far away

  EXPECT_EQ(form().game().GameState, gsPlay);
  EXPECT_EQ(form().game().RoundDone, 0);
  EXPECT_EQ(form().game().MessageShown, 0);
  EXPECT_EQ(form().game().Correct, 0);
  EXPECT_EQ(form().game().Errors, 0);
  EXPECT_EQ(form().game().Seconds, 0);
  EXPECT_EQ(form().screen().controls().counter(screen::lb_Richtige)->text(), "0");
  EXPECT_EQ(form().game().Painted, Grid{});
  EXPECT_EQ(form().game().Target, 12);
  EXPECT_FALSE(form().Timer1.enabled());
  EXPECT_EQ(game.sound.events, (QStringList{"open start.mid", "play start.mid", "effect right.wav"}));
  EXPECT_EQ(window().copy(340, 60, 400, 400), background().copy(340, 60, 400, 400));
  EXPECT_TRUE(visible(form().screen().controls().spot(screen::sh_color)));
  EXPECT_FALSE(visible(form().screen().controls().spot(screen::sh_Printer)));

  // The restart left the clock off; the first click on the board starts it, even a wrong one.
  releaseOn(57);
  EXPECT_TRUE(form().Timer1.enabled());
}

TEST_F(FieldClicks, InRandomOrderTheScoreCaptionsComeWithTheFirstCorrectClickEvenWhenHidden) {
  for (const bool ascending : {true, false}) {
    SCOPED_TRACE(ascending ? "Leicht" : "Schwer");
    testing_support::TestGame fresh;
    ASSERT_TRUE(fresh.start());
    // This name hides the fixture's own game: up to the end of the loop body it means the form of
    // the fresh one.
    shell::TForm1& game = fresh.form();
    game.game().HideScore = 1;
    game.game().OrderedMode = ascending ? 1 : 0;
    fresh.dialogs.openAnswers.push_back(
        fresh.writePattern("Zwei.zrn", {"#........#", "..........", "..........", "..........", "..........",
                                        "..........", "..........", "..........", "..........", ".........."}));
    game.sh_OpenMouseUp();
    const QRect captions(95, 325, 80, 90);
    const QImage& window = game.screen().Canvas().image();
    ASSERT_EQ(window.copy(captions), game.screen().pictures().BackgroundBmp.image().copy(captions));

    game.Shape1MouseUp(20, 20);  // field 1, the first number in either order

    EXPECT_EQ(game.game().Correct, 1);
    // The left side is true if something was drawn over the background. That has to happen in
    // random order and not in ascending order, hence the comparison with !ascending.
    EXPECT_EQ(window.copy(captions) != game.screen().pictures().BackgroundBmp.image().copy(captions), !ascending);
    EXPECT_EQ(game.screen().controls().counter(screen::lb_Richtige)->isVisibleTo(&game.window()), !ascending);
  }
}

}  // namespace
