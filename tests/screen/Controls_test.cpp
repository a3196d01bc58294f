// SPDX-License-Identifier: GPL-3.0-or-later
// The controls as the form made them: each name its own control on the
// window, placed and shown as the form was designed until the screen first
// draws a toolbar.

#include "screen/Controls.h"

#include <gtest/gtest.h>

#include <QRect>
#include <iterator>
#include <set>
#include <utility>

#include "platform/FormWindow.h"
#include "screen/Layout.h"

namespace {

using namespace screen;

struct Made {
  SpotName spot;
  bool shown;
};

// The play toolbar's buttons but for "Drucken", and the board; the order
// switches and the designer's buttons wait for their toolbar.
constexpr Made kMade[] = {
    {sh_Sound, true},     {sh_Ende, true},     {sh_Open, true},    {sh_color, true},   {sh_Delete, true},
    {sh_design, true},    {sh_Printer, false}, {sh_Leicht, false}, {sh_Schwer, false}, {sh_ENeu, false},
    {sh_ESave, false},    {sh_EOpen, false},   {sh_EColor, false}, {sh_EEsc, false},   {sh_EFertig, false},
    {sh_Eprinter, false}, {sh_EWorksheet, false}, {sh_ELog, false}, {Shape1, true},
};
static_assert(std::size(kMade) == kSpotCount);

class ControlsMade : public testing::Test {
 protected:
  platform::FormWindow window{kWindowSize.width(), kWindowSize.height()};
  Controls controls{window};
};

TEST_F(ControlsMade, EachNameHasAControlOfItsOwnOnTheWindow) {
  std::set<const QWidget*> made;
  for (const Made& row : kMade) {
    const platform::HotSpot* spot = controls.spot(row.spot);
    ASSERT_NE(spot, nullptr) << int(row.spot);
    EXPECT_EQ(spot->parentWidget(), &window) << int(row.spot);
    made.insert(spot);
  }
  for (const CounterName counter : {lb_Richtige, lb_Fehler, lb_zeit}) {
    const platform::CounterLabel* label = controls.counter(counter);
    ASSERT_NE(label, nullptr) << int(counter);
    EXPECT_EQ(label->parentWidget(), &window) << int(counter);
    EXPECT_EQ(label, controls.counters()[counter]);
    made.insert(label);
  }
  EXPECT_EQ(made.size(), kSpotCount + kCounterCount);
}

TEST_F(ControlsMade, ShowWhatTheFormShowedAndLieWhereItPutThem) {
  for (const Made& row : kMade) EXPECT_EQ(controls.spot(row.spot)->isVisibleTo(&window), row.shown) << int(row.spot);
  // The board's spot lies small in the corner until start-up moves it.
  EXPECT_EQ(controls.spot(Shape1)->bounds(), QRect(0, 0, 89, 73));
  const std::pair<CounterName, QRect> places[] = {
      {lb_Richtige, kRightCounter.label}, {lb_Fehler, kWrongCounter.label}, {lb_zeit, kTimeCounter.label}};
  for (const auto& [counter, place] : places) {
    EXPECT_FALSE(controls.counter(counter)->isVisibleTo(&window)) << int(counter);
    EXPECT_EQ(controls.counter(counter)->geometry(), place) << int(counter);
  }
}

}  // namespace
