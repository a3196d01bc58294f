// The toolbar strip at the bottom (0, 520, 800, 80): icons with captions under
// invisible hot spots. Drawing a toolbar also decides which hot spots can be
// clicked, so a button that is not drawn cannot be pressed.

#include "screen/Screen.h"

namespace screen {

namespace {

constexpr int kCaptionTop = 570;

void eraseToolbarStrip(platform::Canvas& surface, const platform::Canvas& background) {
  surface.copyRect(0, 520, 800, 80, background, 0, 520);
}

void setShown(std::initializer_list<platform::HotSpot*> spots, bool shown) {
  for (platform::HotSpot* spot : spots) spot->setVisible(shown);
}

}  // namespace

void Screen::DrawPlayToolbar() {
  onBufferAndWindow([&](platform::Canvas& surface) { eraseToolbarStrip(surface, BackgroundBmp.canvas()); });

  DrawIcon(false, true, true, game_.SoundOn ? ikSoundOn : ikSoundOff);
  DrawCaption(40, kCaptionTop, QStringLiteral("Sound"));
  sh_Sound->show();
  DrawIcon(false, true, true, ikEnde);
  DrawCaption(740, kCaptionTop, QStringLiteral("Ende"));
  sh_Ende->show();

  switch (game_.GameState) {
    case core::gsChoose:
      // Without a pattern the child needs to know where to start.
      if (game_.PatternIsEmpty()) {
        DrawPrompt();
        // The order switches can be clicked from the very start, so the start
        // screen shows them; the score panel that draws them in a round does
        // not exist yet, and without a round there is nothing to count.
        DrawBigText(75, 455, QStringLiteral("     Leicht          Schwer"));
        DrawModeIndicators();
        HideCounters();
      }
      DrawIcon(false, true, true, ikOpen);
      DrawCaption(285, kCaptionTop, QString::fromUtf8("Öffnen"));
      sh_Open->show();
      DrawIcon(false, true, true, ikDesign);
      DrawCaption(635, kCaptionTop, QStringLiteral("Entwerfen"));
      sh_design->show();
      setShown({sh_Delete, sh_color, sh_Printer}, false);
      break;
    case core::gsPlay:
      DrawIcon(false, true, true, ikColor);
      DrawCaption(460, kCaptionTop, QStringLiteral("Farbe"));
      sh_color->show();
      DrawIcon(false, true, true, ikDelete);
      DrawCaption(345, kCaptionTop, QStringLiteral("Abbrechen"));
      sh_Delete->show();
      setShown({sh_Open, sh_Printer, sh_design}, false);
      break;
    case core::gsEnded:
      // Lets the window events the round's end left pending run before the
      // buttons change.
      pause_(10);
      DrawIcon(false, true, true, ikOpen);
      DrawCaption(285, kCaptionTop, QString::fromUtf8("Öffnen"));
      sh_Open->show();
      // In this state the delete button shows the fresh sheet: play again.
      DrawIcon(false, true, true, ikDelete);
      DrawCaption(345, kCaptionTop, QStringLiteral("Noch einmal"));
      sh_Delete->show();
      DrawIcon(false, true, true, ikDesign);
      DrawCaption(635, kCaptionTop, QStringLiteral("Entwerfen"));
      sh_design->show();
      // Only a finished picture is worth printing; it takes the colour button's place.
      if (game_.RoundDone) {
        DrawIcon(false, true, true, ikPrinter);
        DrawCaption(445, kCaptionTop, QStringLiteral("Drucken"));
        sh_Printer->show();
      }
      sh_color->hide();
      break;
    default: break;
  }

  setShown({sh_Leicht, sh_Schwer}, true);
  setShown({sh_ENeu, sh_EOpen, sh_ESave, sh_EColor, sh_Eprinter, sh_EEsc, sh_EFertig}, false);

  // Before the first number of a round there is nothing to count yet.
  if (game_.Target != 0) {
    // An open message box stays on top of the target panel.
    if (!game_.MessageShown) DrawTargetPanel();
    if (!game_.HideScore)
      for (platform::CounterLabel* label : {lb_Richtige, lb_Fehler, lb_zeit}) label->show();
  }
}

void Screen::DrawDesignToolbar() {
  setShown({sh_Sound, sh_Open, sh_Delete, sh_color, sh_Printer, sh_design, sh_Ende, sh_Leicht, sh_Schwer}, false);
  setShown({sh_ENeu, sh_EOpen, sh_ESave, sh_EColor, sh_Eprinter, sh_EEsc, sh_EFertig}, true);
  HideCounters();

  onBufferAndWindow([&](platform::Canvas& surface) { eraseToolbarStrip(surface, BackgroundBmp.canvas()); });
  for (IconKind kind : {ikENeu, ikESave, ikEOpen, ikEColor, ikEEsc, ikEFertig, ikEPrinter})
    DrawIcon(false, true, true, kind);

  // The designer's entry has cleared the left panel for these instructions.
  DrawBigText(50, 250, QStringLiteral("Entwirf mit der Maus im"));
  DrawBigText(50, 280, QStringLiteral("100er-Feld ein Muster."));
  DrawBigText(50, 330, QStringLiteral("Klicke dann auf SPEICHERN!"));

  DrawCaption(50, kCaptionTop, QStringLiteral("Neu"));
  DrawCaption(105, kCaptionTop, QStringLiteral("Speichern"));
  DrawCaption(200, kCaptionTop, QString::fromUtf8("Öffnen"));
  DrawCaption(285, kCaptionTop, QStringLiteral("Farbe"));
  DrawCaption(375, kCaptionTop, QStringLiteral("Drucken"));
  DrawCaption(600, kCaptionTop, QStringLiteral("Abbruch"));
  DrawCaption(700, kCaptionTop, QStringLiteral("Fertig"));
}

}  // namespace screen
