// SPDX-License-Identifier: GPL-3.0-or-later
#include <utility>

#include "tests/screen/ScreenFixture.h"

using namespace core;
using core::rgb;
using core::TColor;
using screen_testing::changedBounds;
using screen_testing::countColour;
using screen_testing::sameArea;

namespace {

constexpr TColor kProgress = rgb(165, 248, 129);
// Spans x 87 to 251 and y 185 to 284; a number centred in it has its middle near x 169.
const QRect kNumberBox(87, 185, 165, 100);
const QRect kTargetPanel(25, 185, 300, 145);

class SidePanels : public screen_testing::ScreenFixture {
 protected:
  // isVisibleTo asks whether the widget would show together with the window, so the answer does
  // not depend on the window itself being on screen.
  bool visible(QWidget* widget) { return widget->isVisibleTo(&form().window()); }
  // The answer comes from lb_Richtige; the other two counters are checked against it, so counters
  // that disagree fail the test even where the returned value is the expected one.
  bool labelsVisible() {
    const bool shown = visible(form().screen().controls().counter(screen::lb_Richtige));
    EXPECT_EQ(visible(form().screen().controls().counter(screen::lb_Fehler)), shown);
    EXPECT_EQ(visible(form().screen().controls().counter(screen::lb_zeit)), shown);
    return shown;
  }
};

// The expected fill is the whole-number quotient 245 / patternCount, times correct: 3 fields with
// 1 correct click give 81 * 1 = 81. A patternCount of 0 must give 0 instead of a division by zero.
struct ProgressCase {
  std::uint8_t patternCount;
  std::uint16_t correct;
  int fill;  // pixels from x 41, outline included
};

class ProgressBar : public SidePanels, public testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressBar, FillsWholePixelsPerFieldTimesTheCorrectClicks) {
  const ProgressCase c = GetParam();
  form().game().PatternCount = c.patternCount;
  form().game().Correct = c.correct;
  form().game().Target = 1;
  form().screen().DrawTargetPanel();

  const int row = 295;
  for (const QImage* surface : {&buffer(), &window()}) {
    // The fill's own black outline takes its first and last column.
    EXPECT_EQ(countColour(*surface, QRect(30, row, 280, 1), kProgress), c.fill >= 2 ? c.fill - 2 : 0);
    // A fill of 105 covers x 41 to 145: 103 coloured pixels, the last at 144, then the outline at
    // 145. Below 3 no colour fits between the two outline columns, so there is nothing to probe.
    if (c.fill >= 3) {
      EXPECT_EQ(platform::fromQRgb(surface->pixel(41 + c.fill - 2, row)), kProgress);
      EXPECT_EQ(platform::fromQRgb(surface->pixel(41 + c.fill - 1, row)), core::clBlack);
    }
    const int after = 41 + c.fill;
    // Right of the fill the grey track still shows: a fill of 200 ends at 240, so 241 is grey. A
    // fill of 245 ends at 285, so 286 must be untouched background.
    if (after < 284)
      EXPECT_EQ(platform::fromQRgb(surface->pixel(after, row)), core::clGray);
    else  // a full 245 pixels reaches one pixel past the track
      EXPECT_EQ(surface->pixel(after, row), background().pixel(after, row));
    EXPECT_EQ(platform::fromQRgb(surface->pixel(40, row)), core::clBlack);
  }
}

// With 100 fields the remainder of 245 / 100 is dropped, so a complete pattern fills 200 pixels
// and not the whole track. The last two cases both expect an empty bar.
INSTANTIATE_TEST_SUITE_P(Lengths, ProgressBar,
                         testing::Values(ProgressCase{7, 7, 245}, ProgressCase{100, 100, 200}, ProgressCase{7, 3, 105},
                                         ProgressCase{3, 1, 81}, ProgressCase{0, 5, 0}, ProgressCase{10, 0, 0}));

TEST_F(SidePanels, TheTargetPanelIsComposedInTheBufferAndCopiedToTheWindow) {
  // Stale ink in the number box must go.
  form().screen().DrawOnBufferAndWindow([](platform::Canvas& surface) {
    surface.setBrushColor(core::clRed);
    surface.rectangle(90, 190, 250, 280);
  });
  form().game().Target = 7;
  form().game().PatternCount = 10;
  form().game().Correct = 2;

  form().screen().DrawTargetPanel();

  EXPECT_EQ(countColour(buffer(), kNumberBox, core::clRed), 0);
  EXPECT_TRUE(sameArea(buffer(), window(), kTargetPanel));
  // The single digit sits in the middle of the number box.
  const QRect digit = changedBounds(buffer(), background(), kNumberBox);
  // The centre of an empty rectangle means nothing, so the test stops here if no digit was drawn.
  ASSERT_FALSE(digit.isEmpty());
  EXPECT_NEAR(digit.center().x(), 87 + 165 / 2, 4);
}

struct LampCase {
  Flag orderedMode;
  TColor leicht;
  TColor schwer;
  bool labelsShown;
};

class ModeLamps : public SidePanels, public testing::WithParamInterface<LampCase> {};

TEST_P(ModeLamps, LightTheChosenOrderAndShowTheCountersOnlyInRandomOrder) {
  const LampCase c = GetParam();
  form().game().OrderedMode = c.orderedMode;
  // Text routines leave clear brushes; the lamps must be filled anyway.
  form().screen().DrawOnBufferAndWindow(
      [](platform::Canvas& surface) { surface.setBrushStyle(platform::BrushStyle::Clear); });
  // The counters start in the opposite of the expected state, so the check at the end can pass
  // only if DrawModeIndicators set them itself.
  for (auto* label :
       {form().screen().controls().counter(screen::lb_Richtige), form().screen().controls().counter(screen::lb_Fehler),
        form().screen().controls().counter(screen::lb_zeit)})
    label->setVisible(!c.labelsShown);

  form().screen().DrawModeIndicators();

  // The braced list needs pointers of one type, so std::as_const makes the window's canvas const
  // like that of the buffer.
  for (const platform::Canvas* surface :
       {&form().screen().pictures().ScreenBmp.canvas(), &std::as_const(form().screen().Canvas())}) {
    EXPECT_EQ(surface->pixel(85, 465), c.leicht);
    EXPECT_EQ(surface->pixel(185, 465), c.schwer);
    // The pen's outline (smoothed, so only nearly black).
    EXPECT_LT(qGray(platform::toQColor(surface->pixel(85, 455)).rgb()), 40);
  }
  EXPECT_EQ(labelsVisible(), c.labelsShown);
}

INSTANTIATE_TEST_SUITE_P(Orders, ModeLamps,
                         testing::Values(LampCase{1, core::clRed, core::clGray, false},
                                         LampCase{0, core::clGray, core::clRed, true}));

// In the cases below the captions depend on hideScore alone, while the counters are missing just
// where the score is hidden in ordered mode.
struct ScoreCase {
  Flag hideScore;
  Flag orderedMode;
  bool captionsDrawn;
  bool labelsShown;
};

class ScorePanel : public SidePanels, public testing::WithParamInterface<ScoreCase> {};

TEST_P(ScorePanel, ShowsCaptionsNameAndCountersUnlessTheScoreIsHidden) {
  const ScoreCase c = GetParam();
  form().game().HideScore = c.hideScore;
  form().game().OrderedMode = c.orderedMode;
  form().game().GameState = gsChoose;
  form().game().PatternName = QStringLiteral("Herz.zrn");
  form().game().Correct = 4;
  form().game().Errors = 2;
  form().screen().controls().counter(screen::lb_zeit)->setText(QStringLiteral("17"));

  form().screen().DrawScorePanel();

  const QRect captions(95, 325, 80, 90);
  const QRect patternName(340, 46, 120, 13);
  // Comparing the negated result with the flag tests both directions: ink where captions are due,
  // untouched background where the score is hidden.
  EXPECT_EQ(!sameArea(buffer(), background(), captions), c.captionsDrawn);
  EXPECT_EQ(!sameArea(buffer(), background(), patternName), c.captionsDrawn);
  EXPECT_EQ(labelsVisible(), c.labelsShown);
  if (c.captionsDrawn) {
    EXPECT_EQ(form().screen().controls().counter(screen::lb_Richtige)->text(), QStringLiteral("4"));
    EXPECT_EQ(form().screen().controls().counter(screen::lb_Fehler)->text(), QStringLiteral("2"));
  }
  EXPECT_EQ(form().screen().controls().counter(screen::lb_zeit)->text(),
            QStringLiteral("17"));  // the clock keeps its own text
}

INSTANTIATE_TEST_SUITE_P(Settings, ScorePanel,
                         testing::Values(ScoreCase{0, 1, true, true}, ScoreCase{1, 1, false, false},
                                         ScoreCase{1, 0, false, true}));

TEST_F(SidePanels, TheScorePanelLeavesOutTheTargetWhileAMessageBoxIsShown) {
  form().game().GameState = gsPlay;
  form().game().Target = 42;
  form().game().PatternCount = 10;
  const QRect prompt(90, 150, 180, 19);

  // The two calls differ in MessageShown alone, so the missing number and prompt come from that
  // flag and not from the state or the target.
  form().game().MessageShown = 1;
  form().screen().DrawScorePanel();
  EXPECT_TRUE(sameArea(buffer(), background(), kNumberBox));
  EXPECT_TRUE(sameArea(buffer(), background(), prompt));

  form().game().MessageShown = 0;
  form().screen().DrawScorePanel();
  EXPECT_FALSE(sameArea(buffer(), background(), kNumberBox));
  EXPECT_FALSE(sameArea(buffer(), background(), prompt));
}

TEST_F(SidePanels, TheScorePanelErasesTheLeftPanelOfTheBufferOnly) {
  form().screen().DrawOnBufferAndWindow([](platform::Canvas& surface) {
    surface.setBrushColor(core::clRed);
    // The right and bottom edges are exclusive: the shape covers 20 to 59, and inside its
    // one-pixel outline 38 by 38 red pixels remain, from 21 to 58.
    surface.rectangle(20, 20, 60, 60);
  });
  form().game().GameState = gsChoose;

  form().screen().DrawScorePanel();

  const QRect stain(21, 21, 38, 38);
  EXPECT_TRUE(sameArea(buffer(), background(), stain));
  // All 1444 red pixels must still be in the window, since DrawScorePanel restores the background
  // of this panel in the buffer alone.
  EXPECT_EQ(countColour(window(), stain, core::clRed), 38 * 38);
}

// Each round writes its pattern's name above the board; the buffer, which a
// repaint copies to the window, must not keep the names of earlier rounds.
TEST_F(SidePanels, TheNameAboveTheBoardReplacesTheNameOfTheRoundBefore) {
  const QRect nameStrip(340, 44, 460, 16);
  form().game().GameState = gsPlay;
  form().game().Target = 1;
  form().game().PatternName = QStringLiteral("Auto.zrn");
  form().screen().DrawScorePanel();
  // This has to be a copy, because buffer() refers to the live image that the next calls draw
  // into.
  const QImage onlyTheSecond = buffer().copy(nameStrip);
  ASSERT_FALSE(sameArea(buffer(), background(), nameStrip)) << "no name written";

  // The longer name goes in between, so anything left of it would stick out beside "Auto.zrn" and
  // break the comparison with the first strip.
  form().game().PatternName = QStringLiteral("Schmetterling.zrn");
  form().screen().DrawScorePanel();
  form().game().PatternName = QStringLiteral("Auto.zrn");
  form().screen().DrawScorePanel();

  EXPECT_EQ(buffer().copy(nameStrip), onlyTheSecond);
  EXPECT_TRUE(sameArea(buffer(), window(), nameStrip));
}

}  // namespace
