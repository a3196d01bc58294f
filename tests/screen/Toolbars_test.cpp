// SPDX-License-Identifier: GPL-3.0-or-later
#include <set>
#include <string>

#include "tests/screen/ScreenFixture.h"

using namespace core;
using screen_testing::countColour;
using screen_testing::sameArea;

namespace {

using Names = std::set<std::string>;

const QRect kStrip(0, 520, 800, 80);
// Probes that the target panel and the prompt do not share: the progress track,
// and the start of the prompt left of the number box.
const QRect kProgressTrack(40, 290, 245, 10);
const QRect kChoosePrompt(60, 200, 27, 19);

class Toolbars : public screen_testing::ScreenFixture {
 protected:
  // Walks a fixed table of hot spots and collects the names of those shown, so a failed comparison
  // prints readable names. A spot that is not in the table goes unnoticed, so a new one has to be
  // added here too.
  Names visibleHotSpots() {
    shell::TForm1& f = form();
    const std::pair<screen::SpotName, const char*> spots[] = {
        {screen::sh_Sound, "Sound"},   {screen::sh_Open, "Open"},       {screen::sh_Delete, "Delete"},
        {screen::sh_color, "color"},   {screen::sh_Printer, "Printer"}, {screen::sh_design, "design"},
        {screen::sh_Ende, "Ende"},     {screen::sh_ENeu, "ENeu"},       {screen::sh_ESave, "ESave"},
        {screen::sh_EOpen, "EOpen"},   {screen::sh_EColor, "EColor"},   {screen::sh_Eprinter, "Eprinter"},
        {screen::sh_EEsc, "EEsc"},     {screen::sh_EFertig, "EFertig"}, {screen::sh_Leicht, "Leicht"},
        {screen::sh_Schwer, "Schwer"}, {screen::Shape1, "Shape1"},     {screen::sh_EWorksheet, "EWorksheet"},
        {screen::sh_ELog, "ELog"},
    };
    Names names;
    for (const auto& [spot, name] : spots)
      if (f.screen().controls().spot(spot)->isVisibleTo(&f.window())) names.insert(name);
    return names;
  }
  // The three counters always change together here.
  bool labelsVisible() {
    const bool shown = form().screen().controls().counter(screen::lb_Richtige)->isVisibleTo(&form().window());
    EXPECT_EQ(form().screen().controls().counter(screen::lb_Fehler)->isVisibleTo(&form().window()), shown);
    EXPECT_EQ(form().screen().controls().counter(screen::lb_zeit)->isVisibleTo(&form().window()), shown);
    return shown;
  }
  void setLabelsVisible(bool shown) {
    for (auto* label :
         {form().screen().controls().counter(screen::lb_Richtige),
          form().screen().controls().counter(screen::lb_Fehler), form().screen().controls().counter(screen::lb_zeit)})
      label->setVisible(shown);
  }
};

// After the name, the fields up to labelsBefore set up the game and the screen; the last four say
// what DrawPlayToolbar must make of them.
struct PlayCase {
  // GoogleTest appends this to the test's name, so it must be unique and made of letters and
  // digits.
  const char* name;
  std::uint8_t state;
  bool patternLoaded;
  Flag roundDone;
  // 0 stands for no number asked yet: the play state then shows neither the target panel nor the
  // counters.
  std::uint8_t target;
  Flag hideScore;
  Flag messageShown;
  bool printerBefore;  // sh_Printer shown before the toolbar is drawn
  // Matters in the choose state, where the counters are expected to stay as they were.
  bool labelsBefore;
  Names expectedSpots;
  bool expectedLabels;
  bool targetPanelDrawn;
  bool promptDrawn;
};

const Names kAlways{"Sound", "Ende", "Leicht", "Schwer", "Shape1"};
// Works on its own copy of the set and adds kAlways to it: with({"Open", "design"}) yields seven
// names.
Names with(Names extra) {
  extra.insert(kAlways.begin(), kAlways.end());
  return extra;
}

class PlayToolbar : public Toolbars, public testing::WithParamInterface<PlayCase> {};

TEST_P(PlayToolbar, ShowsExactlyTheButtonsOfTheStateAndTheCountersOfARound) {
  const PlayCase c = GetParam();
  // From the designer's toolbar, so every button the play toolbar needs must be shown by it.
  form().screen().DrawDesignToolbar();
  // The designer's exit restores the screen before it hands back the toolbar.
  form().screen().ShowBackground();
  // This and the counters are set after DrawDesignToolbar, which hides both and would undo the
  // case's starting state.
  form().screen().controls().spot(screen::sh_Printer)->setVisible(c.printerBefore);
  setLabelsVisible(c.labelsBefore);
  // One set cell is enough to count as a loaded pattern; without it the choose state writes its
  // prompt.
  if (c.patternLoaded) form().game().Pattern[gridIndex(fieldOfNumber(5))] = 1;
  form().game().GameState = c.state;
  form().game().RoundDone = c.roundDone;
  form().game().Target = c.target;
  form().game().HideScore = c.hideScore;
  form().game().MessageShown = c.messageShown;
  form().game().PatternCount = 10;
  // Stale ink in the strip where no button of any state lies.
  form().screen().DrawOnBufferAndWindow([](platform::Canvas& surface) {
    surface.setBrushColor(core::clRed);
    // Covers x 180 to 259 and y 580 to 597; the check below takes the inside without the outline,
    // 78 by 16 pixels from (181, 581).
    surface.rectangle(180, 580, 260, 598);
  });

  form().screen().DrawPlayToolbar();

  // Comparing whole sets catches a button left over from the designer as well as a missing one.
  EXPECT_EQ(visibleHotSpots(), c.expectedSpots);
  EXPECT_EQ(labelsVisible(), c.expectedLabels);
  // The track is painted even when no click was correct yet, so a change here shows that the
  // target panel was drawn.
  EXPECT_EQ(!sameArea(buffer(), background(), kProgressTrack), c.targetPanelDrawn);
  EXPECT_EQ(!sameArea(buffer(), background(), kChoosePrompt), c.promptDrawn);
  EXPECT_TRUE(sameArea(buffer(), background(), QRect(181, 581, 78, 16)));
  EXPECT_TRUE(sameArea(buffer(), window(), kStrip));
}

// The printer button has three outcomes: choose and play hide it even if it was shown before, a
// finished round shows it, and a round stopped early leaves it as it was.
INSTANTIATE_TEST_SUITE_P(States, PlayToolbar,
                         testing::Values(PlayCase{"ChooseWithoutPattern", gsChoose, false, 0, 0, 0, 0, false, false,
                                                  with({"Open", "design"}), false, false, true},
                                         PlayCase{"ChooseWithPattern", gsChoose, true, 0, 0, 0, 0, true, false,
                                                  with({"Open", "design"}), false, false, false},
                                         PlayCase{"ChooseAfterARoundKeepsTheCountersAsTheyWere", gsChoose, true, 0, 0,
                                                  0, 0, false, true, with({"Open", "design"}), true, false, false},
                                         PlayCase{"Play", gsPlay, true, 0, 5, 0, 0, true, false,
                                                  with({"color", "Delete"}), true, true, false},
                                         PlayCase{"PlayWithHiddenScore", gsPlay, true, 0, 5, 1, 0, false, false,
                                                  with({"color", "Delete"}), false, true, false},
                                         PlayCase{"PlayUnderAMessageBox", gsPlay, true, 0, 5, 0, 1, false, false,
                                                  with({"color", "Delete"}), true, false, false},
                                         PlayCase{"PlayBeforeTheFirstNumber", gsPlay, true, 0, 0, 0, 0, false, false,
                                                  with({"color", "Delete"}), false, false, false},
                                         PlayCase{"EndedFinished", gsEnded, true, 1, 7, 0, 0, false, false,
                                                  with({"Open", "Delete", "design", "Printer"}), true, true, false},
                                         PlayCase{"EndedStoppedWithoutPrinterBefore", gsEnded, true, 0, 7, 0, 0, false,
                                                  false, with({"Open", "Delete", "design"}), true, true, false},
                                         PlayCase{"EndedStoppedLeavesAShownPrinter", gsEnded, true, 0, 7, 0, 0, true,
                                                  false, with({"Open", "Delete", "design", "Printer"}), true, true,
                                                  false}),
                         [](const testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });

TEST_F(Toolbars, TheDesignToolbarShowsExactlyTheDesignerButtonsAndHidesTheCounters) {
  // A finished round's play toolbar brings up the counters first; otherwise their absence at the
  // end would say nothing about DrawDesignToolbar.
  form().game().GameState = gsEnded;
  form().game().RoundDone = 1;
  form().game().Target = 3;
  form().screen().DrawPlayToolbar();
  ASSERT_TRUE(labelsVisible());
  // The red goes on after DrawPlayToolbar, which erases the strip itself, and before
  // DrawDesignToolbar, which has to erase it again.
  form().screen().DrawOnBufferAndWindow([](platform::Canvas& surface) {
    surface.setBrushColor(core::clRed);
    // The inside without the outline is x 461 to 588 and y 581 to 596, the 128 by 16 pixels
    // searched for red below.
    surface.rectangle(460, 580, 590, 598);
  });

  form().game().GameState = gsDesign;
  form().screen().DrawDesignToolbar();

  // Shape1 is the one spot shared with the play toolbar; Sound, Ende, Leicht and Schwer must be
  // gone.
  EXPECT_EQ(visibleHotSpots(), (Names{"ENeu", "ESave", "EOpen", "EColor", "Eprinter", "EWorksheet", "ELog",
                                      "EEsc", "EFertig", "Shape1"}));
  EXPECT_FALSE(labelsVisible());
  // The strip is erased first: nothing of the red is left, beside and under
  // "Arbeitsblatt" and "Protokoll", which stand in that stretch.
  EXPECT_EQ(countColour(buffer(), QRect(461, 581, 128, 16), core::clRed), 0);
  // No caption reaches into x 500 to 526, so this gap can be compared with the background pixel
  // for pixel, where the whole stretch can just be searched for red.
  EXPECT_TRUE(sameArea(buffer(), background(), QRect(500, 581, 27, 16)));
  EXPECT_TRUE(sameArea(buffer(), window(), kStrip));
  // The instructions are written into the left panel.
  EXPECT_FALSE(sameArea(buffer(), background(), QRect(50, 250, 240, 100)));
}

}  // namespace
