// SPDX-License-Identifier: GPL-3.0-or-later
// The game played by keyboard and by touch, through real key and touch events
// on the window: the frame on the board, Enter and Space as a release there,
// Strg and a letter for every button, taps, and all of them dropped while the
// game waits.

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointingDevice>
#include <QTest>
#include <QTimer>
#include <tuple>

#include "screen/Layout.h"
#include "tests/shell/RoundFixture.h"

using namespace core;
using core_testing::squareInside;

namespace {

// Fields 1, 2 and 12: an ascending round asks them in this order.
const std::array<const char*, 10> kThreeFields = {"##........", ".#........", "..........", "..........", "..........",
                                                  "..........", "..........", "..........", "..........", ".........."};

// The 40 x 40 cell of field `number` on the window.
QRect cellOf(int number) {
  const Field field = fieldOfNumber(number);
  return QRect(340 + 40 * field.column, 60 + 40 * field.row, 40, 40);
}

QPointingDevice* touchScreen() {
  static QPointingDevice* device = QTest::createTouchDevice();
  return device;
}

class KeysAndTaps : public core_testing::RoundFixture {
 protected:
  void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&form().window(), Qt::Key(key), modifiers);
  }
  void keys(std::initializer_list<int> sequence) {
    for (int k : sequence) key(k);
  }
  void tap(QPoint inWindow) {
    QTest::touchEvent(&form().window(), touchScreen()).press(0, inWindow, &form().window());
    QTest::touchEvent(&form().window(), touchScreen()).release(0, inWindow, &form().window());
  }
  void showWindow() {
    form().window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form().window()));
  }
  std::optional<QRect> frame() { return form().window().keyboardFrame(); }
};

TEST_F(KeysAndTaps, TheFrameStartsUnseenOnField1AndEachArrowMovesItOneFieldStoppingAtTheEdges) {
  openPattern("Drei.zrn", kThreeFields);
  EXPECT_FALSE(frame());
  const QImage windowBefore = window().copy();
  const QImage bufferBefore = buffer().copy();

  struct Step {
    int key;
    int framed;
  };
  const Step steps[] = {
      {Qt::Key_Right, 2}, {Qt::Key_Up, 2},     {Qt::Key_Left, 1}, {Qt::Key_Left, 1}, {Qt::Key_Down, 11},
      {Qt::Key_Down, 21}, {Qt::Key_Right, 22}, {Qt::Key_Up, 12},  {Qt::Key_Up, 2},   {Qt::Key_Up, 2},
  };
  for (const Step& step : steps) {
    key(step.key);
    EXPECT_EQ(frame(), cellOf(step.framed)) << "after key " << step.key;
  }
  for (int i = 0; i < 12; ++i) key(Qt::Key_Right);
  EXPECT_EQ(frame(), cellOf(10));
  for (int i = 0; i < 12; ++i) key(Qt::Key_Down);
  EXPECT_EQ(frame(), cellOf(100));

  // Drawn by the window over its picture: the game's pictures are as before.
  EXPECT_EQ(window(), windowBefore);
  EXPECT_EQ(buffer(), bufferBefore);
  EXPECT_EQ(form().game().Correct + form().game().Errors, 0);
}

TEST_F(KeysAndTaps, EnterAndSpaceReleaseOnTheFramedFieldWhichStaysAndANewRoundStartsItOnField1Again) {
  openPattern("Drei.zrn", kThreeFields);

  key(Qt::Key_Return);  // field 1, unseen until now
  EXPECT_EQ(form().game().Correct, 1);
  EXPECT_EQ(platform::fromQRgb(window().pixel(squareInside(1))), clRed);
  EXPECT_EQ(frame(), cellOf(1));

  keys({Qt::Key_Right, Qt::Key_Space});
  EXPECT_EQ(form().game().Correct, 2);
  EXPECT_EQ(frame(), cellOf(2));

  keys({Qt::Key_Down, Qt::Key_Left, Qt::Key_Enter});  // field 11 is not the wanted 12
  EXPECT_EQ(form().game().Errors, 1);
  EXPECT_EQ(window().pixel(squareInside(11)), background().pixel(squareInside(11)));

  keys({Qt::Key_Right, Qt::Key_Return});
  EXPECT_EQ(form().game().GameState, gsEnded);
  EXPECT_EQ(form().game().RoundDone, 1);
  EXPECT_EQ(frame(), cellOf(12));

  // Enter on the ended round starts it again, as a release on the board does.
  key(Qt::Key_Return);
  EXPECT_EQ(form().game().GameState, gsPlay);
  EXPECT_EQ(form().game().Correct, 0);
  EXPECT_FALSE(frame());
  key(Qt::Key_Right);
  EXPECT_EQ(frame(), cellOf(2));
}

TEST_F(KeysAndTaps, InTheDesignerEnterDrawsTheFramedFieldAndTheFrameStartsOnField1) {
  openPattern("Drei.zrn", kThreeFields);
  keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
  key(Qt::Key_A, Qt::ControlModifier);  // "Abbrechen"
  ASSERT_EQ(form().game().GameState, gsEnded);
  key(Qt::Key_T, Qt::ControlModifier);  // "Entwerfen"
  ASSERT_EQ(form().game().GameState, gsDesign);
  EXPECT_FALSE(frame());

  keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Return});
  const Field drawn = fieldOfNumber(22);
  EXPECT_EQ(form().game().Pattern[std::size_t(gridIndex(drawn))], 1);
  EXPECT_EQ(form().game().DesignDirty, 1);
  EXPECT_EQ(platform::fromQRgb(window().pixel(squareInside(22))), form().game().PaintColor);
  key(Qt::Key_Space);
  EXPECT_EQ(form().game().Pattern[std::size_t(gridIndex(drawn))], 0);
  EXPECT_EQ(frame(), cellOf(22));
}

TEST_F(KeysAndTaps, TheFrameGoesWhenTheDesignerClosesWhicheverWayItIsLeft) {
  struct Way {
    const char* what;
    int key;
    std::optional<platform::ModalResult> saveAnswer;
  } const ways[] = {
      {"Abbruch", Qt::Key_A, std::nullopt},
      {"Fertig, the drawing not saved", Qt::Key_T, platform::ModalResult::No},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    openPattern("Drei.zrn", kThreeFields);
    key(Qt::Key_A, Qt::ControlModifier);  // "Abbrechen"
    key(Qt::Key_T, Qt::ControlModifier);  // "Entwerfen"
    ASSERT_EQ(form().game().GameState, gsDesign);
    keys({Qt::Key_Down, Qt::Key_Right, Qt::Key_Return});
    ASSERT_EQ(frame(), cellOf(12));
    if (way.saveAnswer) game.dialogs.messageAnswers.push_back(*way.saveAnswer);
    key(way.key, Qt::ControlModifier);
    ASSERT_EQ(form().game().GameState, gsEnded);
    EXPECT_FALSE(frame());
    // Like a new round, the next key starts on field 1.
    key(Qt::Key_Right);
    EXPECT_EQ(frame(), cellOf(2));
  }
}

TEST_F(KeysAndTaps, ATapOnTheBoardIsAReleaseOnTheFieldUnderTheFinger) {
  openPattern("Drei.zrn", kThreeFields);
  showWindow();
  tap(squareInside(11));
  EXPECT_EQ(form().game().Errors, 1);
  tap(squareInside(1));
  EXPECT_EQ(form().game().Correct, 1);
  EXPECT_EQ(platform::fromQRgb(window().pixel(squareInside(1))), clRed);
}

// The round's end waits in a pause before its toolbar: keys and taps that come
// meanwhile must not act on the half-changed screen.
TEST_F(KeysAndTaps, KeysAndTapsThatArriveWhileTheGameWaitsAreDropped) {
  openPattern("Drei.zrn", kThreeFields);
  showWindow();
  keys({Qt::Key_Return, Qt::Key_Right, Qt::Key_Return});
  ASSERT_EQ(form().game().Target, 12);
  const std::uint8_t ordered = form().game().OrderedMode;
  const std::uint8_t sound = form().game().SoundOn;
  bool deliveredWhileWaiting = false;
  QTimer::singleShot(0, [&] {
    deliveredWhileWaiting = form().isPausing();
    keys({Qt::Key_Right, Qt::Key_Return});
    key(Qt::Key_W, Qt::ControlModifier);  // "Schwer"
    key(Qt::Key_S, Qt::ControlModifier);  // "Sound"
    tap(form().screen().controls().spot(screen::sh_Sound)->geometry().center());
    tap(squareInside(5));  // would start the ended round again
  });

  releaseOn(12);  // the last field: the round ends

  ASSERT_TRUE(deliveredWhileWaiting);
  EXPECT_EQ(form().game().GameState, gsEnded);
  EXPECT_EQ(form().game().Correct, 3);
  EXPECT_EQ(form().game().OrderedMode, ordered);
  EXPECT_EQ(form().game().SoundOn, sound);
  // The frame stood on field 2 and was not moved on.
  key(Qt::Key_Right);
  EXPECT_EQ(frame(), cellOf(3));
}

// Each button's key and a tap on it do what a click on it does: the same
// handler, on the same screen.
struct ButtonCase {
  const char* name;
  screen::SpotName spot;
  enum Screen { Start, StartInRandomOrder, Playing, Finished, Designing } screen;
};

class EveryButton : public testing::TestWithParam<ButtonCase> {
 protected:
  // What a command can change, as a child or a teacher would notice it: the
  // game, the dialogs shown, what sounded, the printout, the program's end,
  // and which buttons and counters the screen offers now. (Pixels of text
  // are left out: two games in one process may smooth a glyph's edge apart.)
  using Outcome = std::tuple<std::uint8_t, Grid, Grid, std::uint8_t, std::uint8_t, std::uint8_t, std::uint16_t,
                             std::uint16_t, std::uint8_t, int, std::vector<int>, QStringList, bool, QStringList>;
  static Outcome outcome(testing_support::TestGame& game) {
    const GameVariables& g = game.form().game();
    std::vector<int> dialogs;
    for (const testing_support::ShownDialog& shown : game.dialogs.shown) dialogs.push_back(int(shown.kind));
    QStringList offered;
    for (const QWidget* widget : game.form().window().findChildren<QWidget*>())
      if (widget->isVisibleTo(&game.form().window()))
        offered << widget->toolTip() + QLatin1Char('|') + widget->property("text").toString();
    return {g.GameState,
            g.Pattern,
            g.Painted,
            g.Target,
            g.SoundOn,
            g.OrderedMode,
            g.Correct,
            g.Errors,
            g.DesignDirty,
            game.terminateCalls,
            dialogs,
            game.sound.events,
            QFileInfo(game.printedPdf()).size() > 0,
            offered};
  }

  // A shown game on the button's screen; its own doings are forgotten.
  static void bringToScreen(testing_support::TestGame& game, ButtonCase::Screen screen) {
    ASSERT_TRUE(game.startAndShow());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&game.form().window()));
    shell::TForm1& form = game.form();
    if (screen == ButtonCase::StartInRandomOrder) form.sh_SchwerMouseUp();
    if (screen == ButtonCase::Playing || screen == ButtonCase::Finished) {
      game.dialogs.openAnswers.push_back(game.writePattern(QStringLiteral("Drei.zrn"), kThreeFields));
      form.sh_OpenMouseUp();
    }
    if (screen == ButtonCase::Finished)
      for (int number : {1, 2, 12})
        form.Shape1MouseUp(fieldOfNumber(number).column * kCellSize + 5, fieldOfNumber(number).row * kCellSize + 5);
    if (screen == ButtonCase::Designing) {
      form.sh_designMouseUp();
      form.DesignToggle(fieldOfNumber(45));
    }
    game.dialogs.shown.clear();
    game.sound.events.clear();
  }
};

TEST_P(EveryButton, ItsKeyAndATapOnItDoWhatAClickOnItDoes) {
  const ButtonCase button = GetParam();
  testing_support::TestGame clicked, keyed, tapped;
  for (testing_support::TestGame* game : {&clicked, &keyed, &tapped}) bringToScreen(*game, button.screen);
  const Outcome before = outcome(clicked);
  ASSERT_EQ(outcome(keyed), before);
  ASSERT_EQ(outcome(tapped), before);

  platform::HotSpot* spot = clicked.form().screen().controls().spot(button.spot);
  ASSERT_TRUE(spot->isVisibleTo(&clicked.form().window()));
  const QPoint middle(spot->width() / 2, spot->height() / 2);
  QTest::mouseClick(spot, Qt::LeftButton, Qt::NoModifier, middle);
  const Outcome afterClick = outcome(clicked);
  ASSERT_NE(afterClick, before) << "the click did nothing to see";

  const char letter = keyed.form().screen().controls().spot(button.spot)->key();
  ASSERT_TRUE(letter >= 'A' && letter <= 'Z');
  QTest::keyClick(&keyed.form().window(), Qt::Key(Qt::Key_A + (letter - 'A')), Qt::ControlModifier);
  EXPECT_TRUE(outcome(keyed) == afterClick) << "Strg+" << letter;

  platform::HotSpot* tappedSpot = tapped.form().screen().controls().spot(button.spot);
  const QPoint at = tappedSpot->geometry().topLeft() + middle;
  QTest::touchEvent(&tapped.form().window(), touchScreen()).press(0, at, &tapped.form().window());
  QTest::touchEvent(&tapped.form().window(), touchScreen()).release(0, at, &tapped.form().window());
  EXPECT_TRUE(outcome(tapped) == afterClick) << "tap";
}

const ButtonCase kButtonCases[] = {
    {"Sound", screen::sh_Sound, ButtonCase::Start},
    {"Ende", screen::sh_Ende, ButtonCase::Start},
    {"Open", screen::sh_Open, ButtonCase::Start},
    {"design", screen::sh_design, ButtonCase::Start},
    {"Leicht", screen::sh_Leicht, ButtonCase::StartInRandomOrder},
    {"Schwer", screen::sh_Schwer, ButtonCase::Start},
    {"Delete", screen::sh_Delete, ButtonCase::Playing},
    {"color", screen::sh_color, ButtonCase::Playing},
    {"Printer", screen::sh_Printer, ButtonCase::Finished},
    {"ENeu", screen::sh_ENeu, ButtonCase::Designing},
    {"ESave", screen::sh_ESave, ButtonCase::Designing},
    {"EOpen", screen::sh_EOpen, ButtonCase::Designing},
    {"EColor", screen::sh_EColor, ButtonCase::Designing},
    {"Eprinter", screen::sh_Eprinter, ButtonCase::Designing},
    {"EWorksheet", screen::sh_EWorksheet, ButtonCase::Designing},
    {"ELog", screen::sh_ELog, ButtonCase::Designing},
    {"EEsc", screen::sh_EEsc, ButtonCase::Designing},
    {"EFertig", screen::sh_EFertig, ButtonCase::Designing},
};

INSTANTIATE_TEST_SUITE_P(Toolbar, EveryButton, testing::ValuesIn(kButtonCases),
                         [](const testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

}  // namespace
