// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar strip at the bottom: icons with captions under invisible hot
// spots. Drawing a toolbar also decides which hot spots can be clicked, so a
// button that is not drawn cannot be pressed. Which buttons these are, and
// where, the layout's table says.

#include "screen/Layout.h"
#include "screen/PlayerTexts.h"
#include "screen/Screen.h"

namespace screen {

namespace {

bool onPlayToolbar(const Button& button) { return !(button.shownOn & kOnDesign); }

std::uint8_t screenOf(std::uint8_t gameState) {
  switch (gameState) {
    case core::gsChoose: return kOnChoose;
    case core::gsPlay: return kOnPlay;
    case core::gsEnded: return kOnEnded;
    default: return 0;
  }
}

}  // namespace

void Screen::eraseToolbarStrip() { ShowBackgroundIn(kToolbarStrip); }

void Screen::presentButton(const Button& button) {
  if (button.icon)
    DrawIcon(false, true, true, button.iconWhenSoundOff && !game_.SoundOn ? button.iconWhenSoundOff : button.icon);
  if (button.caption) {
    const char* caption =
        button.captionWhenEnded && game_.GameState == core::gsEnded ? button.captionWhenEnded : button.caption;
    DrawCaption(button.captionLeft, kCaptionTop, QString::fromUtf8(caption));
  }
  controls_.spot(button.spot)->show();
}

void Screen::DrawPlayToolbar() {
  eraseToolbarStrip();
  for (const Button& button : kButtons)
    if (button.icon && (button.shownOn & kOnEveryPlayToolbar)) presentButton(button);

  const std::uint8_t shownScreen = screenOf(game_.GameState);
  // Lets the window events the round's end left pending run before the
  // buttons change.
  if (shownScreen == kOnEnded) pause_(10);
  if (shownScreen == kOnChoose && game_.PatternIsEmpty()) {
    DrawPrompt();
    // The order switches can be clicked from the very start, so the start
    // screen shows them; the score panel that draws them in a round does
    // not exist yet, and without a round there is nothing to count.
    DrawBigText(kLampCaptions.x(), kLampCaptions.y(), QString::fromUtf8(texts::kLampCaptions));
    DrawModeIndicators();
    HideCounters();
  }
  if (shownScreen) {
    for (const Button& button : kButtons) {
      if (!onPlayToolbar(button) || (button.shownOn & kOnEveryPlayToolbar)) continue;
      const bool finishedIfNeeded = !button.onTheEndedScreenOnlyWhenFinished || game_.RoundDone;
      if ((button.shownOn & shownScreen) && finishedIfNeeded)
        presentButton(button);
      else if (!(button.onTheEndedScreenOnlyWhenFinished && shownScreen == kOnEnded))
        controls_.spot(button.spot)->hide();
    }
  }

  for (const Button& button : kButtons) {
    if (!button.icon && (button.shownOn & kOnEveryPlayToolbar)) controls_.spot(button.spot)->show();
    if (button.shownOn & kOnDesign) controls_.spot(button.spot)->hide();
  }

  // Before the first number of a round there is nothing to count yet, and the
  // start screen counts nothing whatever an earlier round announced.
  if (game_.Target != 0 && (shownScreen == kOnPlay || shownScreen == kOnEnded)) {
    // An open message box stays on top of the target panel.
    if (!game_.MessageShown) DrawTargetPanel();
    if (!game_.HideScore)
      for (platform::CounterLabel* label : controls_.counters()) label->show();
  }
}

void Screen::DrawDesignToolbar() {
  for (const Button& button : kButtons) controls_.spot(button.spot)->setVisible(button.shownOn & kOnDesign);
  HideCounters();

  eraseToolbarStrip();
  for (const Button& button : kButtons)
    if (button.shownOn & kOnDesign) DrawIcon(false, true, true, button.icon);

  // The designer's entry has cleared the left panel for these instructions.
  for (int line = 0; line < 3; ++line)
    DrawBigText(kDesignPromptLines[line].x(), kDesignPromptLines[line].y(),
                QString::fromUtf8(texts::kDesignPrompt[line]));

  for (const Button& button : kButtons)
    if (button.shownOn & kOnDesign) DrawCaption(button.captionLeft, kCaptionTop, QString::fromUtf8(button.caption));
}

}  // namespace screen
