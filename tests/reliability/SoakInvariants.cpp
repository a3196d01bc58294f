#include "tests/reliability/SoakInvariants.h"

#include <algorithm>
#include <initializer_list>

namespace reliability {

namespace {

using namespace core;

int paintedFields(const GameVariables& game) {
  return int(std::count_if(game.Painted.begin(), game.Painted.end(), [](std::uint8_t cell) { return cell != 0; }));
}

bool anyShown(TForm1& form, std::initializer_list<platform::HotSpot*> spots) {
  return std::any_of(spots.begin(), spots.end(),
                     [&form](platform::HotSpot* spot) { return spot->isVisibleTo(&form.window()); });
}

bool allShown(TForm1& form, std::initializer_list<platform::HotSpot*> spots) {
  return std::all_of(spots.begin(), spots.end(),
                     [&form](platform::HotSpot* spot) { return spot->isVisibleTo(&form.window()); });
}

void checkRound(const TForm1& form, std::vector<std::string>& broken) {
  if (form.Target < 1 || form.Target > 100) {
    broken.push_back("in play the target " + std::to_string(form.Target) + " is no field");
    return;
  }
  const auto index = std::size_t(gridIndex(fieldOfNumber(form.Target)));
  if (form.Pattern[index] == 0) broken.push_back("in play the target is not part of the pattern");
  if (form.Painted[index] != 0) broken.push_back("in play the target is painted already");
  for (std::size_t i = 0; i < form.Painted.size(); ++i)
    if (form.Painted[i] != 0 && form.Painted[i] != form.Pattern[i])
      broken.push_back("in play a painted entry differs from the pattern at grid index " + std::to_string(i));
}

void checkToolbar(TForm1& form, std::vector<std::string>& broken) {
  const bool designing = form.GameState == gsDesign;
  if (designing) {
    if (anyShown(form, {form.sh_Sound, form.sh_Open, form.sh_Delete, form.sh_color, form.sh_Printer,
                        form.sh_design, form.sh_Ende, form.sh_Leicht, form.sh_Schwer}))
      broken.push_back("a play button can be clicked in the designer");
    if (!allShown(form, {form.sh_ENeu, form.sh_ESave, form.sh_EOpen, form.sh_EColor, form.sh_EEsc, form.sh_EFertig}))
      broken.push_back("a designer button cannot be clicked in the designer");
    return;
  }
  if (anyShown(form, {form.sh_ENeu, form.sh_ESave, form.sh_EOpen, form.sh_EColor, form.sh_Eprinter, form.sh_EEsc,
                      form.sh_EFertig}))
    broken.push_back("a designer button can be clicked outside the designer");
  if (!allShown(form, {form.sh_Sound, form.sh_Ende})) broken.push_back("sound or end cannot be clicked");
  if (form.GameState == gsPlay && anyShown(form, {form.sh_Open, form.sh_design, form.sh_Printer}))
    broken.push_back("open, design or print can be clicked during a round");
  if (form.GameState == gsChoose && anyShown(form, {form.sh_Delete, form.sh_color, form.sh_Printer}))
    broken.push_back("stop, colour or print can be clicked without a round");
  if (form.GameState == gsEnded && form.sh_Printer->isVisibleTo(&form.window()) && !form.RoundDone)
    broken.push_back("print can be clicked although the picture is not finished");
}

}  // namespace

std::vector<std::string> brokenInvariants(TForm1& form) {
  std::vector<std::string> broken;
  const std::uint8_t state = form.GameState;
  if (state != gsChoose && state != gsPlay && state != gsEnded && state != gsDesign) {
    broken.push_back("state " + std::to_string(state) + " is none of the game's");
    return broken;
  }
  if (state == gsChoose && !form.PatternIsEmpty()) broken.push_back("the start screen has a pattern");
  if (state == gsPlay) checkRound(form, broken);
  if ((state == gsPlay || (state == gsEnded && form.RoundDone)) && form.Correct != paintedFields(form))
    broken.push_back("correct clicks " + std::to_string(form.Correct) + " but " +
                     std::to_string(paintedFields(form)) + " fields painted");
  if (!form.Shape1->isVisibleTo(&form.window())) broken.push_back("the board cannot be clicked");
  checkToolbar(form, broken);
  if (form.terminateRequested()) broken.push_back("the program was asked to end");
  return broken;
}

}  // namespace reliability
