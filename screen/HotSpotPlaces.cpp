// Where the toolbar's invisible buttons lie and what they say on hover.

#include "screen/Screen.h"

namespace screen {

void Screen::PlaceHotSpots() {
  struct Place {
    platform::HotSpot* spot;
    const char* hint;
    int left, top, width, height;
  };
  const Place places[] = {
      {sh_Sound, "Sound ein/aus", 40, 520, 65, 75},
      {sh_Open, "Muster laden", 280, 520, 55, 75},
      {sh_Delete, "Von vorn beginnen", 355, 520, 64, 75},
      {sh_color, "Farbe wechseln", 439, 520, 57, 75},
      {sh_Printer, "Drucken", 439, 520, 66, 75},
      {sh_design, "Neues Muster entwerfen", 624, 520, 72, 75},
      {sh_Ende, "Programm beenden", 722, 520, 65, 75},
      {sh_ENeu, "Neues Muster", 30, 520, 57, 75},
      {sh_ESave, "Muster speichern", 107, 520, 65, 75},
      {sh_EOpen, "Muster öffnen", 192, 520, 55, 75},
      {sh_EColor, "Farbe wechseln", 267, 520, 75, 75},
      {sh_Eprinter, "Entwurf drucken", 367, 520, 66, 75},
      {sh_EEsc, "Entwurf abbrechen", 600, 520, 57, 75},
      {sh_EFertig, "Entwurf fertig", 677, 520, 77, 75},
      {sh_Leicht, "Zahlen nach der Größe", 75, 455, 97, 25},
      {sh_Schwer, "Zahlen zufällig", 175, 455, 97, 25},
  };
  for (const Place& place : places) {
    place.spot->setBounds(place.left, place.top, place.width, place.height);
    place.spot->setHint(QString::fromUtf8(place.hint));
  }
}

}  // namespace screen
