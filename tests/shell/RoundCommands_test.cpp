// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>

#include "tests/patterns/PatternTestSupport.h"
#include "tests/shell/RoundFixture.h"

using namespace core;
using core_testing::squareInside;

namespace {

// Drives the game form by calling its mouse and timer handlers directly, then checks the game
// state, the sounds played, the dialogs shown and the pixels of the window and its buffer. Dialog
// answers are queued before the handler that opens the dialog, and a dialog that finds no queued
// answer counts as cancelled. Expected pictures come from the background, from a copy taken
// earlier or from a second game, not from stored images. The pattern below sets fields 1, 2 and
// 11, so a round asks for them in that order and ends with the third right release.
const std::array<const char*, 10> kCorner = {"##........", "#.........", "..........", "..........", "..........",
                                             "..........", "..........", "..........", "..........", ".........."};

class RoundCommands : public core_testing::RoundFixture {
 protected:
  // Cuts out the 400 by 400 pixel board, so that comparisons ignore the toolbar, the side panel
  // and the title line, which starts lower down at y 475.
  QImage board(const QImage& surface) { return surface.copy(340, 60, 400, 400); }
  // The three counters must be shown or hidden together. A label that disagrees with the first
  // fails the test here, while the return value still lets the caller state which of the two it
  // expects.
  bool labelsVisible() {
    const bool shown = visible(form().screen().controls().counter(screen::lb_Richtige));
    EXPECT_EQ(visible(form().screen().controls().counter(screen::lb_Fehler)), shown);
    EXPECT_EQ(visible(form().screen().controls().counter(screen::lb_zeit)), shown);
    return shown;
  }
};

// The same handler, sh_DeleteMouseUp, stops a round in play and starts the pattern again once the
// round has ended. This test goes through both meanings in turn.
TEST_F(RoundCommands, StoppingKeepsTheCountersAndTheClockAndRepeatingStartsAfresh) {
  openPattern("Ecke.zrn", kCorner);
  releaseOn(1);
  releaseOn(50);  // wrong
  form().Timer1Timer();
  form().Timer1Timer();
  ASSERT_EQ(form().game().Target, 2);
  // window() returns a reference to the live image, so the toolbar has to be copied before the
  // stop redraws it.
  const QImage playToolbar = window().copy();
  // Opening the pattern and the two releases have already made sounds. Clearing them leaves just
  // those of the stop for the check below.
  game.sound.events.clear();

  form().sh_DeleteMouseUp();  // "Abbrechen"

  EXPECT_EQ(form().game().GameState, gsEnded);
  EXPECT_EQ(form().game().RoundDone, 0);
  EXPECT_EQ(form().game().Correct, 1);
  EXPECT_EQ(form().game().Errors, 1);
  EXPECT_EQ(form().game().Seconds, 2);
  EXPECT_EQ(form().screen().controls().counter(screen::lb_zeit)->text(), "2");
  EXPECT_EQ(form().game().Target, 2);
  // The stop does not switch the timer off. Ticks keep arriving, and it is the game state that
  // keeps them from being counted.
  EXPECT_TRUE(form().Timer1.enabled());
  // The painted fields are emptied although Correct stays at 1, so the two must not be expected to
  // agree after a stop.
  EXPECT_EQ(form().game().Painted, Grid{});
  EXPECT_EQ(board(window()), board(background()));
  // The buffer has to be wiped as well as the window, because a repaint copies it and would bring
  // the old squares back.
  EXPECT_EQ(board(buffer()), board(background()));
  EXPECT_EQ(game.sound.tunesPlayed(), QStringList{"start.mid"});
  // "Noch einmal" and "Öffnen", but no "Drucken" for a stopped round.
  EXPECT_TRUE(visible(form().screen().controls().spot(screen::sh_Delete)));
  EXPECT_TRUE(visible(form().screen().controls().spot(screen::sh_Open)));
  EXPECT_FALSE(visible(form().screen().controls().spot(screen::sh_color)));
  EXPECT_FALSE(visible(form().screen().controls().spot(screen::sh_Printer)));
  // The button at 355 now shows "Noch einmal" instead of "Abbrechen".
  EXPECT_NE(window().copy(345, 520, 80, 80), playToolbar.copy(345, 520, 80, 80));
  form().Timer1Timer();  // ticks of a stopped round do not count
  EXPECT_EQ(form().game().Seconds, 2);
  // The stop played its own start.mid. Without this the exact list expected after the restart
  // would hold sounds of both commands.
  game.sound.events.clear();

  form().sh_DeleteMouseUp();  // "Noch einmal"

  EXPECT_EQ(form().game().GameState, gsPlay);
  EXPECT_EQ(form().game().Correct, 0);
  EXPECT_EQ(form().game().Errors, 0);
  EXPECT_EQ(form().game().Seconds, 0);
  // The labels are checked apart from the game's numbers, since resetting a number does not by
  // itself change the text on screen.
  for (platform::CounterLabel* label :
       {form().screen().controls().counter(screen::lb_Richtige), form().screen().controls().counter(screen::lb_Fehler),
        form().screen().controls().counter(screen::lb_zeit)})
    EXPECT_EQ(label->text(), "0");
  EXPECT_EQ(form().game().Target, 1);
  // The comparison covers order and completeness: the tune is opened, then played, then the effect
  // follows, and nothing else sounds.
  EXPECT_EQ(game.sound.events, (QStringList{"open start.mid", "play start.mid", "effect right.wav"}));
  EXPECT_TRUE(visible(form().screen().controls().spot(screen::sh_color)));
  // The clock left running by the stop counts this round from its start.
  EXPECT_TRUE(form().Timer1.enabled());
  // One tick must give 1. A clock that kept the 2 seconds of the stopped round would show 3.
  form().Timer1Timer();
  EXPECT_EQ(form().game().Seconds, 1);
  EXPECT_EQ(form().screen().controls().counter(screen::lb_zeit)->text(), "1");
}

TEST_F(RoundCommands, CancellingTheOpenDialogOnTheStartScreenStaysThereWithThePrompt) {
  // No answer was queued, so this dialog is cancelled.
  form().sh_OpenMouseUp();

  ASSERT_EQ(game.dialogs.shown.size(), 1u);
  EXPECT_EQ(game.dialogs.shown[0].kind, testing_support::ShownDialog::Kind::Open);
  EXPECT_EQ(game.dialogs.shown[0].initialDir, game.patternDir());
  EXPECT_EQ(form().game().GameState, gsChoose);
  EXPECT_FALSE(labelsVisible());
  EXPECT_TRUE(visible(form().screen().controls().spot(screen::sh_Open)));
  EXPECT_TRUE(visible(form().screen().controls().spot(screen::sh_design)));
  EXPECT_FALSE(visible(form().screen().controls().spot(screen::sh_Delete)));
  // The fixture dropped the start-up tune in SetUp, so an empty list means that cancelling itself
  // made no sound.
  EXPECT_TRUE(game.sound.events.isEmpty());
  // The prompt is written into the left panel of both surfaces.
  EXPECT_NE(window().copy(60, 200, 220, 45), background().copy(60, 200, 220, 45));
  EXPECT_EQ(buffer().copy(60, 200, 220, 45), window().copy(60, 200, 220, 45));
}

// A pattern without fields ends its round at once with the congratulation;
// cancelling "Öffnen" then must leave the start screen, also in the buffer
// that every repaint copies, whether or not a round was played before: the
// start screen counts nothing.
TEST(RoundCommandsAfterAnEmptyPattern, CancellingOpenShowsTheStartScreenAlsoAfterARepaint) {
  // Each pass builds its own game, so the second does not inherit anything from the first.
  for (const bool playedBefore : {false, true}) {
    SCOPED_TRACE(playedBefore ? "after a played round" : "as the first pattern");
    testing_support::TestGame game;
    ASSERT_TRUE(game.start());
    shell::TForm1& form = game.form();
    if (playedBefore) {
      game.dialogs.openAnswers.push_back(game.writePattern("Ecke.zrn", kCorner, clRed));
      form.sh_OpenMouseUp();
      // Follows Target instead of a fixed list of numbers: for this pattern it releases on 1, 2
      // and 11, after which the state leaves gsPlay. The loop relies on each right release moving
      // the target on or ending the round.
      while (form.game().GameState == gsPlay) {
        const Field field = fieldOfNumber(form.game().Target);
        form.Shape1MouseUp(field.column * kCellSize + 20, field.row * kCellSize + 20);
      }
    }
    game.dialogs.openAnswers.push_back(
        game.writePattern("Leer.zrn", {"..........", "..........", "..........", "..........", "..........",
                                       "..........", "..........", "..........", "..........", ".........."}));
    form.sh_OpenMouseUp();
    // The round has ended without a single release, and the message is up. This is the state that
    // the cancelled dialog below has to clear away.
    ASSERT_EQ(form.game().GameState, gsEnded);
    ASSERT_EQ(form.game().MessageShown, 1);

    form.sh_OpenMouseUp();  // cancelled
    // Painting after the cancel matters: if the message were still in the buffer, this would put
    // it back on the window.
    form.FormPaint();

    // A second game in which nothing was opened supplies the expected start screen. Whole images
    // can then be compared, and any remnant of the box, the title or the toolbar shows up as a
    // difference.
    testing_support::TestGame fresh;
    ASSERT_TRUE(fresh.start());
    fresh.form().FormShow();
    fresh.form().FormPaint();
    EXPECT_EQ(form.game().GameState, gsChoose);
    EXPECT_EQ(form.screen().Canvas().image(), fresh.form().screen().Canvas().image());
    EXPECT_EQ(form.screen().pictures().ScreenBmp.image(), fresh.form().screen().pictures().ScreenBmp.image());
    // isVisibleTo asks whether a label would be seen if the window were shown, so the check also
    // works while the window itself is hidden.
    for (platform::CounterLabel* label :
         {form.screen().controls().counter(screen::lb_Richtige), form.screen().controls().counter(screen::lb_Fehler),
          form.screen().controls().counter(screen::lb_zeit)})
      EXPECT_FALSE(label->isVisibleTo(&form.window()));
  }
}

// After a finished round, cancelling acts as a restart of the loaded pattern. Green is used
// because red is the default of openPattern, so a colour that fell back to the default would be
// noticed.
TEST_F(RoundCommands, CancellingTheOpenDialogAfterARoundPlaysTheSamePatternAgainWithoutATune) {
  openPattern("Ecke.zrn", kCorner, core::clGreen);
  for (int number : {1, 2, 11}) releaseOn(number);
  ASSERT_EQ(form().game().GameState, gsEnded);
  // A copy by value, taken before the command, so that it cannot change along with the game's own
  // grid.
  const Grid pattern = form().game().Pattern;
  game.sound.events.clear();

  form().sh_OpenMouseUp();  // the dialog answers "cancel"

  EXPECT_EQ(form().game().GameState, gsPlay);
  EXPECT_EQ(form().game().Pattern, pattern);
  EXPECT_EQ(form().game().PaintColor, core::clGreen);
  EXPECT_EQ(form().game().Painted, Grid{});
  EXPECT_EQ(form().game().Correct, 0);
  EXPECT_EQ(form().game().RoundDone, 0);
  EXPECT_EQ(form().game().Target, 1);
  // Just the effect is expected. A restart through sh_DeleteMouseUp also opens and plays
  // start.mid.
  EXPECT_EQ(game.sound.events, QStringList{"effect right.wav"});
  EXPECT_EQ(board(window()), board(background()));
  EXPECT_TRUE(visible(form().screen().controls().spot(screen::sh_color)));
  EXPECT_FALSE(visible(form().screen().controls().spot(screen::sh_Printer)));
}

TEST_F(RoundCommands, AFileThatCannotBeReadIsReportedAndTheGameStaysAsItWas) {
  openPattern("Ecke.zrn", kCorner, core::clGreen);
  // One right release puts the round at Correct 1 and Target 2, values that a restarted round
  // would not have.
  releaseOn(1);
  const QString missing = game.patternDir() + "Fehlt.zrn";
  game.dialogs.openAnswers.push_back(missing);
  // openPattern has already shown a dialog, so the new ones are counted from here.
  const std::size_t shownBefore = game.dialogs.shown.size();

  form().sh_OpenMouseUp();

  ASSERT_EQ(game.dialogs.shown.size(), shownBefore + 2);  // the open dialog, then the warning
  const testing_support::ShownDialog& warning = game.dialogs.shown.back();
  EXPECT_EQ(warning.kind, testing_support::ShownDialog::Kind::Message);
  EXPECT_EQ(warning.text, "Fehler beim Lesen der Datei \r\r     " + missing);
  EXPECT_EQ(warning.type, platform::MsgDlgType::Warning);
  EXPECT_EQ(warning.buttons, (platform::MsgDlgButtons{platform::MsgDlgBtn::OK, platform::MsgDlgBtn::Help}));
  EXPECT_EQ(warning.helpContext, 900);
  EXPECT_EQ(form().game().GameState, gsPlay);
  EXPECT_EQ(form().game().PaintColor, core::clGreen);
  EXPECT_EQ(form().game().PatternName.str(), "Ecke.zrn");
  EXPECT_EQ(form().game().Correct, 1);
  EXPECT_EQ(form().game().Target, 2);
}

// The state and the seconds are set directly, without playing a round, so each case tests the tick
// alone. Seconds has 16 bits: 65535 plus 1 gives 0, and the label must then read "0".
TEST_F(RoundCommands, TheClockCountsOnlyInPlayAndWrapsAfter65535) {
  struct Case {
    std::uint8_t state;
    std::uint16_t before, after;
  };
  const Case cases[] = {{gsChoose, 5, 5}, {gsPlay, 5, 6}, {gsPlay, 65535, 0}, {gsEnded, 5, 5}, {gsDesign, 5, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.state) << " " << c.before);
    form().game().GameState = c.state;
    form().game().Seconds = c.before;
    // The text "x" is something the clock would not write. If it is still there after the tick,
    // the label was left alone.
    form().screen().controls().counter(screen::lb_zeit)->setText("x");

    form().Timer1Timer();

    EXPECT_EQ(form().game().Seconds, c.after);
    EXPECT_EQ(form().screen().controls().counter(screen::lb_zeit)->text(),
              c.state == gsPlay ? QString::number(c.after) : QString("x"));
  }
}

TEST_F(RoundCommands, ChangingTheColourRecoloursThePaintedFieldsAndTheDialogRemembersItsChoice) {
  openPattern("Ecke.zrn", kCorner, core::clRed);
  releaseOn(1);
  const core::TColor orange = core::rgb(255, 128, 0);
  // One colour is queued for two dialogs, so the second one is cancelled.
  game.dialogs.colorAnswers.push_back(orange);

  form().sh_colorMouseUp();

  EXPECT_EQ(form().game().PaintColor, orange);
  EXPECT_EQ(platform::fromQRgb(window().pixel(squareInside(1))), orange);
  EXPECT_EQ(platform::fromQRgb(buffer().pixel(squareInside(1))), orange);
  EXPECT_EQ(board(window()), board(buffer()));

  // Cancelled: the colour stays, and the next dialog starts with the last choice.
  form().sh_colorMouseUp();
  EXPECT_EQ(form().game().PaintColor, orange);
  // The index size() - 2 below is unsigned and would wrap around on a shorter list, so the test
  // stops here in that case.
  ASSERT_GE(game.dialogs.shown.size(), 2u);
  // The first colour dialog starts with black, not with the red of the pattern. The dialog
  // remembers its own last choice and does not take over the current paint colour.
  EXPECT_EQ(game.dialogs.shown[game.dialogs.shown.size() - 2].initialColor, core::clBlack);
  EXPECT_EQ(game.dialogs.shown.back().initialColor, orange);

  // The next square of the round takes the new colour too.
  releaseOn(2);
  EXPECT_EQ(platform::fromQRgb(window().pixel(squareInside(2))), orange);
}

TEST_F(RoundCommands, ARepaintRestoresTheBoardAndTheToolbarOfTheRound) {
  openPattern("Ecke.zrn", kCorner, core::clRed);
  releaseOn(1);
  // Copied because the covering step below draws over the live window image.
  const QImage shown = window().copy();
  // Something covered the window.
  form().screen().Canvas().copyRect(0, 0, 800, 600, form().screen().pictures().BackgroundBmp.canvas(), 0, 0);

  form().FormPaint();

  EXPECT_EQ(platform::fromQRgb(window().pixel(squareInside(1))), core::clRed);
  EXPECT_EQ(board(window()), board(shown));
  // The toolbar strip is compared separately, as it lies below the board.
  EXPECT_EQ(window().copy(0, 520, 800, 80), shown.copy(0, 520, 800, 80));
  EXPECT_EQ(window().copy(25, 185, 300, 145), shown.copy(25, 185, 300, 145));  // the target panel
  EXPECT_EQ(board(buffer()), board(window()));
}

TEST_F(RoundCommands, AtStartUpShowingTheWindowDrawsTheChooseToolbarWithItsPrompt) {
  // Unlike the tests that call FormShow or FormPaint by hand, this one goes through the real
  // window. Paint events wait in the queue, so they have to be processed before the pixels are
  // read.
  form().window().show();
  QCoreApplication::processEvents();

  EXPECT_TRUE(visible(form().screen().controls().spot(screen::sh_Open)));
  EXPECT_TRUE(visible(form().screen().controls().spot(screen::sh_Ende)));
  EXPECT_FALSE(visible(form().screen().controls().spot(screen::sh_color)));
  EXPECT_NE(window().copy(0, 520, 800, 80), background().copy(0, 520, 800, 80));
  EXPECT_NE(window().copy(60, 200, 220, 45), background().copy(60, 200, 220, 45));
}

// A repaint (the window uncovered or restored) shows what the child saw: the
// message box with its number stays, however often it comes.
TEST_F(RoundCommands, AMessageBoxOutlivesRepaints) {
  openPattern("Ecke.zrn", kCorner);
  // Field 50 is not in the pattern. Three wrong releases on it bring up the message box.
  for (int wrong = 0; wrong < 3; ++wrong) releaseOn(50);
  ASSERT_EQ(form().game().MessageShown, 1);
  const QImage box = messageArea();

  form().FormPaint();
  // The second repaint catches a first one that draws correctly but leaves the state or the buffer
  // changed.
  form().FormPaint();

  EXPECT_EQ(messageArea(), box);
  // This is the rectangle of messageArea(), read from the buffer, so the box is known to be in the
  // source of the next repaint too.
  EXPECT_EQ(buffer().copy(20, 135, 280, 170), box);
}

// A new round starts with its prompt and number, also after a round that
// ended with the congratulation box, and keeps them through repaints.
TEST_F(RoundCommands, AfterTheCongratulationNochEinmalShowsThePromptAndTheNumber) {
  openPattern("Ecke.zrn", kCorner);
  for (int field : {1, 2, 11}) releaseOn(field);
  ASSERT_EQ(form().game().GameState, gsEnded);
  ASSERT_EQ(form().game().MessageShown, 1);

  form().sh_DeleteMouseUp();  // "Noch einmal"
  form().FormPaint();
  form().FormPaint();

  // The pixel checks below would also pass with the box still on screen, because it differs from
  // the background as well. This value is what rules the box out.
  EXPECT_EQ(form().game().MessageShown, 0);
  // Both rectangles lie inside the message area, which starts at 20, 135 and measures 280 by 170,
  // so the prompt and the number appear where the box was.
  const QRect prompt(90, 150, 180, 19);
  const QRect number(87, 185, 165, 100);
  for (const QImage& surface : {window(), buffer()}) {
    EXPECT_NE(surface.copy(prompt), background().copy(prompt)) << "no prompt";
    EXPECT_NE(surface.copy(number), background().copy(number)) << "no number";
  }
}

// The title line under the board names the pattern being played.
const QRect kTitleLine(340, 475, 460, 20);

TEST_F(RoundCommands, AFileThatCannotBeReadLeavesTheTitleOfThePatternInPlace) {
  const QString corner = openPattern("Ecke.zrn", kCorner);
  const QImage title = window().copy(kTitleLine);
  form().sh_DeleteMouseUp();  // "Abbrechen"
  const QString broken = game.patternDir() + "Kaputt.zrn";
  // The file exists but its content is too short for a pattern, so reading fails at a later point
  // than with a missing file.
  pattern_tests::writeFileBytes(broken, "zu kurz");
  game.dialogs.openAnswers.push_back(broken);
  form().sh_OpenMouseUp();  // the read error

  form().sh_DeleteMouseUp();  // "Noch einmal"

  // The failed choice must not stay in the dialog's FileName. It has to name the file whose
  // pattern is still loaded.
  EXPECT_EQ(form().OpenDialog1.FileName, corner) << "\"Ende\" would keep the broken file as the last pattern";
  EXPECT_EQ(window().copy(kTitleLine), title);
}

TEST_F(RoundCommands, APatternSavedInTheDesignerIsTheOneTheTitleNames) {
  openPattern("Ecke.zrn", kCorner);
  form().sh_DeleteMouseUp();  // "Abbrechen"
  form().sh_designMouseUp();
  form().DesignToggle(fieldOfNumber(55));
  const QString saved = game.patternDir() + "Haus.zrn";
  // Finishing the design asks two things, whether to save and then where. Both answers must be
  // queued before sh_EFertigMouseUp runs.
  game.dialogs.messageAnswers.push_back(platform::ModalResult::Yes);  // "Muster speichern?"
  game.dialogs.saveAnswers.push_back(saved);
  form().sh_EFertigMouseUp();
  ASSERT_TRUE(QFile::exists(saved));

  form().sh_DeleteMouseUp();  // "Noch einmal", with the saved pattern
  const QImage title = window().copy(kTitleLine);
  // Draws the expected title over the one on the window. If the game had already written this
  // name, the strip stays as it was in the copy taken before.
  form().screen().DrawPatternName(QStringLiteral("Muster: Haus.zrn"));

  EXPECT_EQ(form().OpenDialog1.FileName, saved);
  EXPECT_EQ(title, window().copy(kTitleLine)) << "the title names another file than the pattern played";
}

}  // namespace
