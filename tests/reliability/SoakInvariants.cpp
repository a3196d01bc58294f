// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reliability/SoakInvariants.h"

#include <algorithm>
#include <initializer_list>

namespace reliability {

namespace {

using namespace core;

// Any value but 0 counts as painted, whatever its colour.
int paintedFields(const GameVariables& game) {
  return int(std::count_if(game.Painted.begin(), game.Painted.end(), [](std::uint8_t cell) { return cell != 0; }));
}

// Asks whether the spot would be visible if the window were, so the answer does not depend on the
// window itself being on screen. A hidden parent in between still hides the spot.
bool shown(shell::TForm1& form, screen::SpotName spot) {
  return form.screen().controls().spot(spot)->isVisibleTo(&form.window());
}

bool anyShown(shell::TForm1& form, std::initializer_list<screen::SpotName> spots) {
  return std::any_of(spots.begin(), spots.end(), [&form](screen::SpotName spot) { return shown(form, spot); });
}

bool allShown(shell::TForm1& form, std::initializer_list<screen::SpotName> spots) {
  return std::all_of(spots.begin(), spots.end(), [&form](screen::SpotName spot) { return shown(form, spot); });
}

// The range comes first and ends the check when it fails, because the target is then turned into
// an index into Pattern and Painted.
void checkRound(const shell::TForm1& form, std::vector<std::string>& broken) {
  if (form.game().Target < 1 || form.game().Target > 100) {
    broken.push_back("in play the target " + std::to_string(form.game().Target) + " is no field");
    return;
  }
  const auto index = std::size_t(gridIndex(fieldOfNumber(form.game().Target)));
  if (form.game().Pattern[index] == 0) broken.push_back("in play the target is not part of the pattern");
  if (form.game().Painted[index] != 0) broken.push_back("in play the target is painted already");
  // An entry of 0 is a field still to paint and is fine; any other must equal the pattern's entry
  // at the same index.
  for (std::size_t i = 0; i < form.game().Painted.size(); ++i)
    if (form.game().Painted[i] != 0 && form.game().Painted[i] != form.game().Pattern[i])
      broken.push_back("in play a painted entry differs from the pattern at grid index " + std::to_string(i));
}

// The designer's rules and those of play contradict each other, so the designer case returns
// early. Its printer, worksheet and log buttons are in neither designer list: there they may be
// shown or not, but outside the designer they must be hidden.
void checkToolbar(shell::TForm1& form, std::vector<std::string>& broken) {
  const bool designing = form.game().GameState == gsDesign;
  if (designing) {
    if (anyShown(form, {screen::sh_Sound, screen::sh_Open, screen::sh_Delete, screen::sh_color, screen::sh_Printer,
                        screen::sh_design, screen::sh_Ende, screen::sh_Leicht, screen::sh_Schwer}))
      broken.push_back("a play button can be clicked in the designer");
    if (!allShown(form, {screen::sh_ENeu, screen::sh_ESave, screen::sh_EOpen, screen::sh_EColor, screen::sh_EEsc,
                         screen::sh_EFertig}))
      broken.push_back("a designer button cannot be clicked in the designer");
    return;
  }
  if (anyShown(form, {screen::sh_ENeu, screen::sh_ESave, screen::sh_EOpen, screen::sh_EColor, screen::sh_Eprinter,
                      screen::sh_EWorksheet, screen::sh_ELog, screen::sh_EEsc, screen::sh_EFertig}))
    broken.push_back("a designer button can be clicked outside the designer");
  if (!allShown(form, {screen::sh_Sound, screen::sh_Ende})) broken.push_back("sound or end cannot be clicked");
  if (form.game().GameState == gsPlay && anyShown(form, {screen::sh_Open, screen::sh_design, screen::sh_Printer}))
    broken.push_back("open, design or print can be clicked during a round");
  if (form.game().GameState == gsChoose && anyShown(form, {screen::sh_Delete, screen::sh_color, screen::sh_Printer}))
    broken.push_back("stop, colour or print can be clicked without a round");
  // An ended round may have been stopped halfway, so the state alone does not allow printing;
  // RoundDone decides.
  if (form.game().GameState == gsEnded && shown(form, screen::sh_Printer) && !form.game().RoundDone)
    broken.push_back("print can be clicked although the picture is not finished");
}

}  // namespace

// Collects every broken rule instead of stopping at the first. Only an unknown state ends the
// check at once, since the rules below are chosen by state.
std::vector<std::string> brokenInvariants(shell::TForm1& form) {
  std::vector<std::string> broken;
  const std::uint8_t state = form.game().GameState;
  if (state != gsChoose && state != gsPlay && state != gsEnded && state != gsDesign) {
    broken.push_back("state " + std::to_string(state) + " is none of the game's");
    return broken;
  }
  if (state == gsChoose && !form.game().PatternIsEmpty()) broken.push_back("the start screen has a pattern");
  if (state == gsPlay) checkRound(form, broken);
  // An ended round that was not finished is left out; its count is not compared with its painted
  // fields.
  if ((state == gsPlay || (state == gsEnded && form.game().RoundDone)) &&
      form.game().Correct != paintedFields(form.game()))
    broken.push_back("correct clicks " + std::to_string(form.game().Correct) + " but " +
                     std::to_string(paintedFields(form.game())) + " fields painted");
  if (!shown(form, screen::Shape1)) broken.push_back("the board cannot be clicked");
  if (const std::optional<QRect> frame = form.window().keyboardFrame()) {
    // Measured from the board's corner, so a frame on a field has whole multiples of the cell size
    // in both directions.
    const QPoint offset = frame->topLeft() - QPoint(kBoardLeft, kBoardTop);
    // The remainders alone would also accept a frame one whole cell left of the board, as
    // -kCellSize % kCellSize is 0 too; fieldAtOffset() must find a field there as well.
    const bool onAField = frame->size() == QSize(kCellSize, kCellSize) && offset.x() % kCellSize == 0 &&
                          offset.y() % kCellSize == 0 && fieldAtOffset(offset.x(), offset.y());
    if (!onAField) broken.push_back("the keyboard frame stands beside the fields");
  }
  checkToolbar(form, broken);
  // The soak's random keys and taps keep away from "Ende", so a request to end between events is a
  // finding.
  if (form.terminateRequested()) broken.push_back("the program was asked to end");
  return broken;
}

}  // namespace reliability
