// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen's layout, stated once: the window, the places of the left panel,
// the title lines and the message box, and every button with its icon, hot
// spot, hint, caption and the screens it shows on. Drawing, hot spot
// placement, the visibility at start-up and the scripts that click the real
// program (through kolvex_layout) take their numbers from here; the board's
// own geometry is the rules' (core/Field.h).

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>

#include "core/Field.h"
#include "screen/Controls.h"
#include "screen/IconKind.h"
#include "screen/Pictures.h"
#include "screen/PlayerTexts.h"

namespace screen {

inline constexpr QSize kWindowSize(800, 600);
inline constexpr QRect kBoard(core::kBoardLeft, core::kBoardTop, core::kBoardSize, core::kBoardSize);
// A field's 40 x 40 cell of the board: its square and the gaps around it.
constexpr QRect fieldCell(core::Field field) {
  return QRect(kBoard.x() + core::kCellSize * field.column, kBoard.y() + core::kCellSize * field.row, core::kCellSize,
               core::kCellSize);
}

// The toolbar strip at the bottom, and the line its captions start on.
inline constexpr QRect kToolbarStrip(0, 520, 800, 80);
inline constexpr int kCaptionTop = 570;

// The left panel: the number to click and its progress bar, the order lamps,
// and the score captions with the counter labels right of them.
inline constexpr QRect kLeftPanel(0, 0, 310, 400);
inline constexpr QRect kNumberBox(87, 185, 165, 100);
inline constexpr QRect kProgressTrack(40, 290, 245, 10);
inline constexpr QRect kTargetPanel(25, 185, 300, 145);  // number box and bar, copied to the window at once
inline constexpr QPoint kClickPrompt(90, 150);
inline constexpr QRect kLeichtLamp(75, 455, 20, 20);
inline constexpr QRect kSchwerLamp(175, 455, 20, 20);
inline constexpr QPoint kLampCaptions(75, 455);
// Between the left panel and the toolbar: the foot of the last score caption,
// the order lamps and their captions.
inline constexpr QRect kBelowLeftPanel(0, 400, 310, 120);
struct Counter {
  QPoint caption;
  QRect label;
};
inline constexpr Counter kRightCounter{{95, 325}, {177, 325, 58, 27}};
inline constexpr Counter kWrongCounter{{95, 360}, {178, 360, 58, 27}};
inline constexpr Counter kTimeCounter{{95, 395}, {178, 395, 58, 27}};

// Where the message box lies over the left panel; its picture covers it exactly.
inline constexpr QRect kMessageArea(20, 135, 280, 170);
inline constexpr int kMessageLineTops[] = {195, 220};

// The prompts of the start screen and of the designer, line by line.
inline constexpr QPoint kChoosePromptLines[] = {{60, 200}, {90, 225}};
inline constexpr QPoint kDesignPromptLines[] = {{50, 250}, {50, 280}, {50, 330}};

// The title line under the board is centred on x 570 and erased from the
// board's left edge to the window's right; the pattern's name above the board
// stands on a strip down to the board.
inline constexpr QRect kTitleStrip(340, 475, 460, 20);
inline constexpr int kTitleCentre = 570;
inline constexpr QRect kBoardNameStrip(340, 44, 460, core::kBoardTop - 44);
inline constexpr QPoint kBoardName(340, 46);

// The screens a button shows on.
enum ShownOn : std::uint8_t {
  kOnChoose = 1,
  kOnPlay = 2,
  kOnEnded = 4,
  kOnDesign = 8,
  kOnEveryPlayToolbar = 16,  // whatever the state, whenever the play toolbar is drawn
};

struct Button {
  const char* name;  // the hot spot's name, as the scripts click it
  SpotName spot;
  QRect hotSpot;
  const char* hint;
  // With Strg it acts as a release on the button; a letter of its caption, and
  // no two buttons that show together have the same one. The hint names it.
  char key;
  bool visibleAtCreation;
  std::uint8_t shownOn;
  // The icon is drawn at the hot spot's top-left corner; none for the lamps.
  IconKind icon = 0;
  const char* caption = nullptr;
  int captionLeft = 0;
  // The special cases.
  IconKind iconWhenSoundOff = 0;
  const char* captionWhenEnded = nullptr;
  bool onTheEndedScreenOnlyWhenFinished = false;  // and left as it was after a stopped round
};

// The play toolbar's buttons in the order they are drawn, the order lamps, and
// the designer's buttons in the order of their icon kinds. One button a line:
// name, hot spot, hint, key, visible at creation, screens, icon, caption and
// its x, then the special cases.
//
// The keys: a button that shows on both toolbars under one caption keeps one
// letter ("Öffnen" O, an umlaut taking its vowel's key; "Farbe" F; "Drucken"
// D), and so do the two ways to stop ("Abbrechen" and "Abbruch" A; "Noch
// einmal", the same button as "Abbrechen", has an A too). Where first letters
// meet, the later button takes another of its letters: "Schwer" W beside
// "Sound" S, "Entwerfen" T beside "Ende" E, and "Fertig" T beside "Farbe" F,
// so that the key that opens the designer also closes it. "Arbeitsblatt",
// whose A stops the designer, takes the B of its "Blatt"; "Protokoll" has its P.
// clang-format off
inline constexpr std::array<Button, 18> kButtons{{
    {"sh_Sound",    sh_Sound,    {40, 520, 65, 75},  texts::kSoundHint,         'S', true,  kOnEveryPlayToolbar,  ikSoundOn,  texts::kSoundCaption,        40,  ikSoundOff},
    {"sh_Ende",     sh_Ende,     {722, 520, 65, 75}, texts::kEndeHint,          'E', true,  kOnEveryPlayToolbar,  ikEnde,     texts::kEndeCaption,         740},
    {"sh_Open",     sh_Open,     {280, 520, 55, 75}, texts::kOpenHint,          'O', true,  kOnChoose | kOnEnded, ikOpen,     texts::kOpenCaption,         285},
    {"sh_color",    sh_color,    {439, 520, 57, 75}, texts::kColorHint,         'F', true,  kOnPlay,              ikColor,    texts::kColorCaption,        460},
    {"sh_Delete",   sh_Delete,   {355, 520, 64, 75}, texts::kStopHint,          'A', true,  kOnPlay | kOnEnded,   ikDelete,   texts::kStopCaption,         345, 0, texts::kAgainCaption},
    {"sh_design",   sh_design,   {624, 520, 72, 75}, texts::kDesignHint,        'T', true,  kOnChoose | kOnEnded, ikDesign,   texts::kDesignCaption,       635},
    {"sh_Printer",  sh_Printer,  {439, 520, 66, 75}, texts::kPrintHint,         'D', false, kOnEnded,             ikPrinter,  texts::kPrintCaption,        445, 0, nullptr, true},
    {"sh_Leicht",   sh_Leicht,   {75, 455, 97, 25},  texts::kLeichtHint,        'L', false, kOnEveryPlayToolbar},
    {"sh_Schwer",   sh_Schwer,   {175, 455, 97, 25}, texts::kSchwerHint,        'W', false, kOnEveryPlayToolbar},
    {"sh_ENeu",     sh_ENeu,     {30, 520, 57, 75},  texts::kNewDrawingHint,    'N', false, kOnDesign,            ikENeu,     texts::kNewDrawingCaption,   50},
    {"sh_ESave",    sh_ESave,    {107, 520, 65, 75}, texts::kSaveDrawingHint,   'S', false, kOnDesign,            ikESave,    texts::kSaveDrawingCaption,  105},
    {"sh_EOpen",    sh_EOpen,    {192, 520, 55, 75}, texts::kOpenDrawingHint,   'O', false, kOnDesign,            ikEOpen,    texts::kOpenDrawingCaption,  200},
    {"sh_EColor",   sh_EColor,   {267, 520, 75, 75}, texts::kDrawingColorHint,  'F', false, kOnDesign,            ikEColor,   texts::kDrawingColorCaption, 285},
    {"sh_EEsc",     sh_EEsc,     {620, 520, 57, 75}, texts::kDropDrawingHint,   'A', false, kOnDesign,            ikEEsc,     texts::kDropDrawingCaption,  620},
    {"sh_EFertig",  sh_EFertig,  {690, 520, 77, 75}, texts::kDrawingDoneHint,   'T', false, kOnDesign,            ikEFertig,  texts::kDrawingDoneCaption,  713},
    {"sh_Eprinter", sh_Eprinter, {354, 520, 66, 75}, texts::kPrintDrawingHint,  'D', false, kOnDesign,            ikEPrinter, texts::kPrintDrawingCaption, 362},
    {"sh_EWorksheet", sh_EWorksheet, {438, 520, 56, 75}, texts::kWorksheetHint, 'B', false, kOnDesign,          ikEWorksheet, texts::kWorksheetCaption,  431},
    {"sh_ELog",     sh_ELog,     {528, 520, 56, 75}, texts::kLogHint,           'P', false, kOnDesign,            ikELog,     texts::kLogCaption,          530},
}};
// clang-format on

// Every button has its row, and one only; the board has none.
constexpr bool eachButtonHasOneRow() {
  for (std::size_t spot = 0; spot < kSpotCount; ++spot) {
    int rows = 0;
    for (const Button& button : kButtons) rows += button.spot == spot ? 1 : 0;
    if (rows != (spot == Shape1 ? 0 : 1)) return false;
  }
  return true;
}
static_assert(eachButtonHasOneRow());

// The size of each icon's picture on the screen and the picture it shows;
// the delete button shows the fresh sheet once a round has ended.
struct IconLook {
  IconKind kind;
  QSize size;
  platform::Bitmap Pictures::*picture;
  QSize sizeWhenEnded = {};
  platform::Bitmap Pictures::*pictureWhenEnded = nullptr;
};

inline constexpr std::array<IconLook, 18> kIconLooks{{
    {ikOpen, {46, 50}, &Pictures::IconOpenBmp},
    {ikDelete, {53, 50}, &Pictures::IconDeleteBmp, {48, 50}, &Pictures::IconNewBmp},
    {ikColor, {62, 50}, &Pictures::IconColorBmp},
    {ikDesign, {60, 50}, &Pictures::IconDesignBmp},
    {ikEnde, {54, 50}, &Pictures::IconEndBmp},
    {ikENeu, {48, 50}, &Pictures::IconNewBmp},
    {ikESave, {54, 50}, &Pictures::IconSaveBmp},
    {ikEOpen, {46, 50}, &Pictures::IconEOpenBmp},
    {ikEColor, {62, 50}, &Pictures::IconEColorBmp},
    {ikEEsc, {48, 50}, &Pictures::IconEDeleteBmp},
    {ikEFertig, {64, 50}, &Pictures::IconOkBmp},
    {ikEPrinter, {52, 50}, &Pictures::IconPrinterBmp},
    {ikPrinter, {52, 50}, &Pictures::IconPrinterBmp},
    {ikSoundOn, {43, 43}, &Pictures::IconSoundOnBmp},
    {ikSoundOff, {40, 40}, &Pictures::IconSoundOffBmp},
    {ikMessageBox, kMessageArea.size(), &Pictures::MsgScreenBmp},
    {ikEWorksheet, {56, 50}, &Pictures::IconWorksheetBmp},
    {ikELog, {56, 50}, &Pictures::IconLogBmp},
}};

}  // namespace screen
