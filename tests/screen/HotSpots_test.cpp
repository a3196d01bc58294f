// SPDX-License-Identifier: GPL-3.0-or-later
// The seventeen toolbar buttons as a child meets them: where each lies, what it
// says on hover, which key acts on it, and in which screens it can be clicked
// at all.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/screen/ScreenFixture.h"

using namespace core;

namespace {

// Finished and Stopped share the state gsEnded and differ only in RoundDone, 1 or 0. The printer
// button shows only in the first of them.
enum class Screen { Choose, Play, Finished, Stopped, Design };
using Screens = std::set<Screen>;

// What is expected of one button. The hint must end in its key, as " (Strg+S)", and `shownIn` is
// exact: in a screen not listed there the button must be hidden.
struct HotSpotRow {
  const char* name;
  screen::SpotName spot;
  const char* hint;
  std::vector<const char*> captions;  // every caption the button has, its key a letter of each
  QRect place;
  Screens shownIn;
};

const Screens kAllPlayScreens{Screen::Choose, Screen::Play, Screen::Finished, Screen::Stopped};
// The play toolbar's screens without a running round: a pattern can't be loaded or designed in the
// middle of one.
const Screens kOpenScreens{Screen::Choose, Screen::Finished, Screen::Stopped};

// Two rows may share a place or a key as long as no screen shows both. "color" and "Printer" both
// start at 439, 520, but one belongs to Play and the other to Finished; Strg+S is "Sound" while
// playing and "ESave" in the designer.
const HotSpotRow kHotSpots[] = {
    {"Sound", screen::sh_Sound, "Sound ein/aus (Strg+S)", {"Sound"}, {40, 520, 65, 75}, kAllPlayScreens},
    {"Open", screen::sh_Open, "Muster laden (Strg+O)", {"Öffnen"}, {280, 520, 55, 75}, kOpenScreens},
    {"Delete",
     screen::sh_Delete,
     "Von vorn beginnen (Strg+A)",
     {"Abbrechen", "Noch einmal"},
     {355, 520, 64, 75},
     {Screen::Play, Screen::Finished, Screen::Stopped}},
    {"color", screen::sh_color, "Farbe wechseln (Strg+F)", {"Farbe"}, {439, 520, 57, 75}, {Screen::Play}},
    {"Printer", screen::sh_Printer, "Drucken (Strg+D)", {"Drucken"}, {439, 520, 66, 75}, {Screen::Finished}},
    {"design", screen::sh_design, "Neues Muster entwerfen (Strg+T)", {"Entwerfen"}, {624, 520, 72, 75}, kOpenScreens},
    {"Ende", screen::sh_Ende, "Programm beenden (Strg+E)", {"Ende"}, {722, 520, 65, 75}, kAllPlayScreens},
    {"ENeu", screen::sh_ENeu, "Neues Muster (Strg+N)", {"Neu"}, {30, 520, 57, 75}, {Screen::Design}},
    {"ESave", screen::sh_ESave, "Muster speichern (Strg+S)", {"Speichern"}, {107, 520, 65, 75}, {Screen::Design}},
    {"EOpen", screen::sh_EOpen, "Muster öffnen (Strg+O)", {"Öffnen"}, {192, 520, 55, 75}, {Screen::Design}},
    {"EColor", screen::sh_EColor, "Farbe wechseln (Strg+F)", {"Farbe"}, {267, 520, 75, 75}, {Screen::Design}},
    {"Eprinter", screen::sh_Eprinter, "Entwurf drucken (Strg+D)", {"Drucken"}, {354, 520, 66, 75}, {Screen::Design}},
    {"EWorksheet",
     screen::sh_EWorksheet,
     "Arbeitsblatt drucken (Strg+B)",
     {"Arbeitsblatt"},
     {438, 520, 56, 75},
     {Screen::Design}},
    {"ELog", screen::sh_ELog, "Protokoll der Runden (Strg+P)", {"Protokoll"}, {528, 520, 56, 75}, {Screen::Design}},
    {"EEsc", screen::sh_EEsc, "Entwurf abbrechen (Strg+A)", {"Abbruch"}, {620, 520, 57, 75}, {Screen::Design}},
    {"EFertig", screen::sh_EFertig, "Entwurf fertig (Strg+T)", {"Fertig"}, {690, 520, 77, 75}, {Screen::Design}},
    {"Leicht", screen::sh_Leicht, "Zahlen nach der Größe (Strg+L)", {"Leicht"}, {75, 455, 97, 25}, kAllPlayScreens},
    {"Schwer", screen::sh_Schwer, "Zahlen zufällig (Strg+W)", {"Schwer"}, {175, 455, 97, 25}, kAllPlayScreens},
};

class HotSpots : public screen_testing::ScreenFixture, public testing::WithParamInterface<HotSpotRow> {
 protected:
  // Draws the toolbar of `screen`, coming from the other toolbar, so that
  // every button the screen needs must be shown by its own toolbar.
  void showScreen(Screen screen) {
    shell::TForm1& f = form();
    // Set anew on every call, because the tests go through several screens on the same form and
    // Choose clears the pattern again.
    f.game().Pattern[gridIndex(fieldOfNumber(5))] = 1;
    f.game().PatternCount = 1;
    f.game().Target = 5;
    if (screen == Screen::Design) {
      // A finished round puts up play buttons, among them the printer's, which the designer's
      // toolbar then has to hide.
      f.game().GameState = gsEnded;
      f.game().RoundDone = 1;
      f.screen().DrawPlayToolbar();
      f.game().GameState = gsDesign;
      f.screen().DrawDesignToolbar();
      return;
    }
    // The other way round for the play screens: the designer's buttons are up first and must be
    // gone afterwards.
    f.game().GameState = gsDesign;
    f.screen().DrawDesignToolbar();
    // The state has to be set before the toolbar is drawn, since the same call shows different
    // buttons for Play, Finished and Stopped.
    switch (screen) {
      case Screen::Choose:
        f.game().ClearPattern();
        f.game().GameState = gsChoose;
        break;
      case Screen::Play: f.game().GameState = gsPlay; break;
      case Screen::Finished:
        f.game().GameState = gsEnded;
        f.game().RoundDone = 1;
        break;
      case Screen::Stopped:
        f.game().GameState = gsEnded;
        f.game().RoundDone = 0;
        break;
      // Already dealt with by the early return; the case only keeps the switch complete.
      case Screen::Design: break;
    }
    f.screen().DrawPlayToolbar();
  }
};

TEST_P(HotSpots, LieInTheirPlaceSayTheirHintAndKeyAndCanBeClickedExactlyInTheirScreens) {
  const HotSpotRow row = GetParam();
  platform::HotSpot* spot = form().screen().controls().spot(row.spot);

  EXPECT_EQ(spot->geometry(), row.place);
  EXPECT_EQ(spot->bounds(), row.place);
  EXPECT_EQ(spot->toolTip(), QString::fromUtf8(row.hint));
  // The hint names the key the button answers to, a letter of every caption
  // it shows; an umlaut's letter is the vowel's ("Öffnen" has an O).
  EXPECT_TRUE(spot->toolTip().endsWith(QStringLiteral(" (Strg+%1)").arg(QLatin1Char(spot->key()))));
  // Form D splits "Ö" into a plain O and a combining mark, so the key O is found in "Öffnen".
  // Ignoring case lets W match the small w in "Schwer". With several captions each must hold the
  // key: A is in both "Abbrechen" and "Noch einmal".
  for (const char* caption : row.captions)
    EXPECT_TRUE(QString::fromUtf8(caption)
                    .normalized(QString::NormalizationForm_D)
                    .contains(QLatin1Char(spot->key()), Qt::CaseInsensitive))
        << spot->key() << " in " << caption;
  // Checks both directions, shown where the row lists the screen and hidden elsewhere. isVisibleTo
  // asks about the button relative to the window, so the answer doesn't depend on the window
  // itself being shown.
  for (Screen screen : {Screen::Choose, Screen::Play, Screen::Finished, Screen::Stopped, Screen::Design}) {
    SCOPED_TRACE(int(screen));
    showScreen(screen);
    EXPECT_EQ(spot->isVisibleTo(&form().window()), row.shownIn.count(screen) == 1);
  }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores only.
INSTANTIATE_TEST_SUITE_P(Toolbar, HotSpots, testing::ValuesIn(kHotSpots),
                         [](const testing::TestParamInfo<HotSpotRow>& info) { return std::string(info.param.name); });

// Derived only to reuse showScreen. Its test is a plain TEST_F that goes through the whole table
// itself, so it must not call GetParam, which has no value here.
class ButtonKeys : public HotSpots {};

// Strg with a letter must name one button only, whatever the screen shows.
TEST_F(ButtonKeys, NoTwoButtonsThatShowTogetherAnswerToTheSameKey) {
  for (Screen screen : {Screen::Choose, Screen::Play, Screen::Finished, Screen::Stopped, Screen::Design}) {
    SCOPED_TRACE(int(screen));
    showScreen(screen);
    // Started afresh for each screen, because a letter may be used again on another toolbar.
    std::map<char, std::string> shownKeys;
    for (const HotSpotRow& row : kHotSpots) {
      platform::HotSpot* spot = form().screen().controls().spot(row.spot);
      if (!spot->isVisibleTo(&form().window())) continue;
      // emplace leaves an existing entry alone: if the key is in use, `added` is false and `taken`
      // points to the button that had it first, which the message then names.
      const auto [taken, added] = shownKeys.emplace(spot->key(), row.name);
      EXPECT_TRUE(added) << row.name << " and " << taken->second << " both answer to " << spot->key();
    }
  }
}

}  // namespace
