// SPDX-License-Identifier: GPL-3.0-or-later
// Which crayon a worksheet names for a pattern's colour.

#include "core/ColorFamily.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

using core::ColorFamily;
using core::rgb;

// Runs core::colorFamilyOf over a table in which each row becomes a test of its own. The row's
// name serves twice, as the suffix of the test name and as the text printed on failure, while its
// colour goes in and its family is compared with the result. Many rows sit close to a border
// between families, so moving a threshold tends to show up as a named failure.
struct FamilyCase {
  // Has to be unique and made of letters, digits or underscores, since gtest builds the test name
  // from it; hence a spelling like "Baer".
  const char* name;
  core::TColor color;
  // Empty when no crayon should be named, as for the blue-grey (90, 110, 140), although the nearby
  // (130, 130, 140) is expected to be Grey.
  std::optional<ColorFamily> family;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// FamilyCase.
void PrintTo(const FamilyCase& family, std::ostream* out) { *out << family.name; }

class ColorFamilyOf : public testing::TestWithParam<FamilyCase> {};

TEST_P(ColorFamilyOf, NamesTheCrayonAChildWouldTake) {
  // An empty expectation is met only by an empty result, so naming a family for an in-between
  // colour fails just like naming the wrong one. Brightness matters as well as hue: (240, 140, 40)
  // is Orange, while the darker (190, 110, 40) is Brown.
  EXPECT_EQ(core::colorFamilyOf(GetParam().color), GetParam().family);
}

// The colours of patterns the game ships (by their names) and the game's own
// named colours, and colours between families, which stay unnamed.
INSTANTIATE_TEST_SUITE_P(
    Colours, ColorFamilyOf,
    testing::Values(FamilyCase{"Herz", rgb(230, 30, 60), ColorFamily::Red},
                    FamilyCase{"Tulpe", rgb(230, 40, 80), ColorFamily::Red},
                    FamilyCase{"Haus", rgb(200, 60, 40), ColorFamily::Red},
                    FamilyCase{"Rakete", rgb(200, 60, 60), ColorFamily::Red},
                    FamilyCase{"Kreis", rgb(255, 130, 0), ColorFamily::Orange},
                    FamilyCase{"Katze", rgb(240, 140, 40), ColorFamily::Orange},
                    FamilyCase{"Baer", rgb(150, 90, 40), ColorFamily::Brown},
                    FamilyCase{"Schnecke", rgb(190, 110, 40), ColorFamily::Brown},
                    FamilyCase{"Ente", rgb(250, 210, 0), ColorFamily::Yellow},
                    FamilyCase{"Mond", rgb(240, 200, 60), ColorFamily::Yellow},
                    FamilyCase{"Blatt", rgb(90, 170, 40), ColorFamily::Green},
                    FamilyCase{"Pfeil", rgb(0, 150, 80), ColorFamily::Green},
                    FamilyCase{"Raute", rgb(0, 170, 190), ColorFamily::Turquoise},
                    FamilyCase{"Fisch", rgb(30, 150, 210), ColorFamily::Blue},
                    FamilyCase{"Vogel", rgb(40, 110, 220), ColorFamily::Blue},
                    FamilyCase{"Ziffer0", rgb(120, 80, 200), ColorFamily::Purple},
                    FamilyCase{"Schmetterling", rgb(210, 70, 200), ColorFamily::Purple},
                    FamilyCase{"BuchstabeO", rgb(200, 50, 160), ColorFamily::Purple},
                    FamilyCase{"Blume", rgb(240, 80, 160), ColorFamily::Pink},
                    FamilyCase{"Maus", rgb(130, 130, 140), ColorFamily::Grey},
                    FamilyCase{"Flugzeug", rgb(90, 110, 140), std::nullopt},
                    FamilyCase{"clBlue", core::clBlue, ColorFamily::Blue},
                    FamilyCase{"clRed", core::clRed, ColorFamily::Red},
                    FamilyCase{"clGreen", core::clGreen, ColorFamily::Green},
                    FamilyCase{"clSilver", core::clSilver, ColorFamily::Grey},
                    FamilyCase{"clBlack", core::clBlack, ColorFamily::Black},
                    FamilyCase{"clWhite", core::clWhite, ColorFamily::White},
                    FamilyCase{"olive", rgb(128, 128, 0), std::nullopt},
                    FamilyCase{"navy", rgb(0, 0, 128), ColorFamily::Blue},
                    // The colour dialog's choice carries its top byte as stored; it is not a colour.
                    FamilyCase{"topByteSet", rgb(220, 40, 40) | 0x01000000u, ColorFamily::Red}),
    [](const testing::TestParamInfo<FamilyCase>& info) { return std::string(info.param.name); });

}  // namespace
