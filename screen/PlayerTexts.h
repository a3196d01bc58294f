// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text of the game that a child or a teacher reads, in one place, as the
// game shows it (spaces included: they leave room for the counters). The help
// texts behind "&Hilfe" are the teacher's and live with their topics
// (shell/HelpTexts.cpp); the dialogs' own titles and buttons are the platform's.

namespace screen::texts {

// ---- the toolbars: captions under the icons and hints on hover ----
inline constexpr char kSoundCaption[] = "Sound";
inline constexpr char kSoundHint[] = "Sound ein/aus";
inline constexpr char kEndeCaption[] = "Ende";
inline constexpr char kEndeHint[] = "Programm beenden";
inline constexpr char kOpenCaption[] = "Öffnen";
inline constexpr char kOpenHint[] = "Muster laden";
inline constexpr char kColorCaption[] = "Farbe";
inline constexpr char kColorHint[] = "Farbe wechseln";
inline constexpr char kStopCaption[] = "Abbrechen";
inline constexpr char kAgainCaption[] = "Noch einmal";
inline constexpr char kStopHint[] = "Von vorn beginnen";
inline constexpr char kDesignCaption[] = "Entwerfen";
inline constexpr char kDesignHint[] = "Neues Muster entwerfen";
inline constexpr char kPrintCaption[] = "Drucken";
inline constexpr char kPrintHint[] = "Drucken";
inline constexpr char kLeichtHint[] = "Zahlen nach der Größe";
inline constexpr char kSchwerHint[] = "Zahlen zufällig";
inline constexpr char kNewDrawingCaption[] = "Neu";
inline constexpr char kNewDrawingHint[] = "Neues Muster";
inline constexpr char kSaveDrawingCaption[] = "Speichern";
inline constexpr char kSaveDrawingHint[] = "Muster speichern";
inline constexpr char kOpenDrawingCaption[] = "Öffnen";
inline constexpr char kOpenDrawingHint[] = "Muster öffnen";
inline constexpr char kDrawingColorCaption[] = "Farbe";
inline constexpr char kDrawingColorHint[] = "Farbe wechseln";
inline constexpr char kPrintDrawingCaption[] = "Drucken";
inline constexpr char kPrintDrawingHint[] = "Entwurf drucken";
inline constexpr char kDropDrawingCaption[] = "Abbruch";
inline constexpr char kDropDrawingHint[] = "Entwurf abbrechen";
inline constexpr char kDrawingDoneCaption[] = "Fertig";
inline constexpr char kDrawingDoneHint[] = "Entwurf fertig";
inline constexpr char kWorksheetCaption[] = "Arbeitsblatt";
inline constexpr char kWorksheetHint[] = "Arbeitsblatt drucken";
// Each hint ends with the button's key: "Muster laden (Strg+O)".
inline constexpr char kKeyBefore[] = " (Strg+";
inline constexpr char kKeyAfter[] = ")";

// ---- the left panel ----
inline constexpr const char* kChoosePrompt[] = {"Klicke auf ÖFFNEN und", "wähle ein Muster!"};
inline constexpr char kClickPrompt[] = "Klicke auf das Feld";
inline constexpr char kLampCaptions[] = "     Leicht          Schwer";
inline constexpr char kRightCaption[] = "Richtige:              ";
inline constexpr char kWrongCaption[] = "Fehler:                 ";
inline constexpr char kTimeCaption[] = "Zeit:                   ";
inline constexpr const char* kDesignPrompt[] = {"Entwirf mit der Maus im", "100er-Feld ein Muster.",
                                                "Klicke dann auf SPEICHERN!"};

// ---- the message box: a wrong click's "Falsch! Das war 30!" / "Klicke auf 12!",
// and the congratulation ----
inline constexpr char kWrongClickBefore[] = "Falsch! Das war ";
inline constexpr char kWantedBefore[] = "Klicke auf ";
inline constexpr char kExclamation[] = "!";
inline constexpr const char* kCongratulation[] = {"Prima! Alle Zahlen", "richtig angemalt!"};

// ---- the title line: "Muster: " and the file's name ----
inline constexpr char kPatternTitleBefore[] = "Muster: ";
inline constexpr char kUnnamedPatternTitle[] = "Muster: unbenannt";

// ---- the printout's heading, before the date ----
inline constexpr char kPrintoutHeading[] = "Kolvexspiel - ";

// ---- the worksheets for the paper lesson, and their answer keys ----
// The headings name the pattern; a drawing without a name has them alone.
inline constexpr char kWorksheetHeading[] = "Malen nach Zahlen";
inline constexpr char kWorksheetHeadingBefore[] = "Malen nach Zahlen: ";
inline constexpr char kAnswerKeyHeading[] = "Lösung";
inline constexpr char kAnswerKeyHeadingBefore[] = "Lösung: ";
inline constexpr char kWorksheetNameAndDate[] = "Name: ____________________     Datum: ______________";
inline constexpr char kWorksheetColourThese[] = "Male diese Felder aus:";
inline constexpr char kWorksheetFooter[] = "Kolvex – Malen nach Zahlen auf dem Hunderterfeld";
// The crayon a pattern's colour asks for, in the order of core::ColorFamily.
inline constexpr const char* kColourFamilyNames[] = {"rot",  "orange", "gelb",  "grün", "türkis",  "blau",
                                                     "lila", "pink",   "braun", "grau", "schwarz", "weiß"};

// The designer's question before the print dialog.
inline constexpr char kWorksheetQuestionTitle[] = "Arbeitsblatt";
inline constexpr char kWorksheetQuestion[] =
    "In welcher Reihenfolge sollen die Zahlen auf dem Arbeitsblatt stehen?\r\r"
    "Leicht: der Größe nach.\r"
    "Schwer: in wechselnder Reihenfolge, wie in der ersten Runde „Schwer“ nach dem Start des Spiels.";
inline constexpr char kWorksheetLeicht[] = "Leicht";
inline constexpr char kWorksheetSchwer[] = "Schwer";
inline constexpr char kWorksheetWithAnswerKey[] = "Lösung als zweite Seite mitdrucken";

// ---- the round log's summary for the teacher ("Protokoll" in the designer) ----
inline constexpr char kLogCaption[] = "Protokoll";
inline constexpr char kLogHint[] = "Protokoll der Runden";
inline constexpr char kLogTitle[] = "Protokoll: Runden und falsche Klicks";
// The periods to choose from, in the order of core::kSummaryPeriods.
inline constexpr char kLogPeriodLabel[] = "Zeitraum:";
inline constexpr const char* kLogPeriods[] = {"Heute", "Letzte 7 Tage", "Letzte 30 Tage", "Alle Runden"};
inline constexpr char kLogPrint[] = "Drucken …";
inline constexpr char kLogEmpty[] = "Protokoll löschen …";
inline constexpr char kLogEmptyQuestion[] = "Protokoll wirklich löschen?";
inline constexpr char kLogNotEmptied[] = "Das Protokoll konnte nicht gelöscht werden:";
inline constexpr char kLogSwitchedOff[] = "Auf diesem Rechner wird kein Protokoll geführt.";
// The sheet: "%1" and "%2" stand for dates, numbers and times.
inline constexpr char kLogPeriodToday[] = "Zeitraum: heute, %1";
inline constexpr char kLogPeriodDays[] = "Zeitraum: die letzten %1 Tage, %2 bis %3";
inline constexpr char kLogPeriodAll[] = "Zeitraum: alle Runden im Protokoll, %1 bis %2";
inline constexpr char kLogTotalsOneRound[] = "1 Runde, %1 gespielt, %2 richtige und %3 falsche Klicks";
inline constexpr char kLogTotals[] = "%1 Runden, %2 gespielt, %3 richtige und %4 falsche Klicks";
inline constexpr char kLogDaysHeading[] = "Runden an jedem Tag";
inline constexpr const char* kLogDaysColumns[] = {"Tag", "Runden", "Spielzeit"};
inline constexpr char kLogNoRounds[] = "In diesem Zeitraum wurde keine Runde gespielt.";
inline constexpr char kLogEarlierDays[] = "Dazu %1 frühere Tage mit zusammen %2 Runden.";
inline constexpr const char* kWeekdays[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
inline constexpr char kLogPatternsHeading[] = "Die Muster";
inline constexpr const char* kLogPatternsColumns[] = {"Muster",      "Stufe",       "Runden",        "Beste Zeit",
                                                      "Wenigste Fehler", "Letzte Zeit", "Fehler zuletzt"};
inline constexpr char kLogUnnamedPattern[] = "(ohne Namen)";
inline constexpr char kLogNotFinishedMark[] = " *";
inline constexpr char kLogNotFinishedNote[] =
    "* nicht zu Ende gemalt. Beste Zeit und wenigste Fehler zählen nur fertig gemalte Muster.";
inline constexpr char kLogNone[] = "–";
inline constexpr char kLogKindsHeading[] = "Die falschen Klicks nach Art";
inline constexpr const char* kLogKindsColumns[] = {"Art", "Anzahl"};
inline constexpr char kLogNoWrongClicks[] = "Keine falschen Klicks.";
// The kinds of wrong clicks, in the order of core::MistakeKind, as they
// stand in the table, and short, beside a pair.
inline constexpr const char* kMistakeKinds[] = {
    "Zahlendreher (21 statt 12)", "daneben (eins mehr oder weniger)", "darüber/darunter (zehn mehr oder weniger)",
    "in der Nähe (schräg daneben)", "weit weg"};
inline constexpr const char* kMistakeKindsShort[] = {"Zahlendreher", "daneben", "darüber/darunter", "in der Nähe",
                                                     "weit weg"};
inline constexpr char kLogPairsHeading[] = "Am häufigsten verwechselt";
inline constexpr char kLogPair[] = "%1 statt %2: %3-mal";
inline constexpr char kLogMinutes[] = "%1:%2 min";
inline constexpr char kLogHours[] = "%1:%2:%3 h";
inline constexpr char kLogFooter[] = "Kolvex – Protokoll, erstellt am %1 um %2 Uhr";
inline constexpr char kLogSheetName[] = "Protokoll";

// ---- messages and questions ----
inline constexpr char kPatternFolderMissingBefore[] = "Verzeichnis ";
inline constexpr char kPatternFolderMissingAfter[] = "\r\rnoch nicht vorhanden. Lege es neu an!";
inline constexpr char kPatternFolderNotMadeBefore[] = "Fehler beim Erzeugen von \r\r     ";
inline constexpr char kPatternFolderNotMadeAfter[] = "\r\rEventuell Rechte im Netz prüfen.";
inline constexpr char kSettingsNotReadBefore[] = "Fehler beim Lesen von ";
inline constexpr char kSettingsNotReadAfter[] = ".INI";
inline constexpr char kPatternNotRead[] = "Fehler beim Lesen der Datei ";
inline constexpr char kPatternNotWritten[] = "Fehler beim Schreiben der Datei ";
inline constexpr char kBeforePath[] = "\r\r     ";
inline constexpr char kOverwriteQuestion[] = "Datei schon vorhanden!\r\rSoll ich sie überschreiben?";
inline constexpr char kUnsavedDrawingQuestion[] = "Muster noch nicht gespeichert!\r\rMuster speichern?";
inline constexpr char kPatternFilter[] = "Zahlenreihen (*.zrn)|*.zrn|Alle Dateien (*.*)|*.*";
// The file dialogs' side bar in the system layout: the shipped patterns and the user's own,
// and, in either layout, the folder the school names for the class's patterns.
inline constexpr char kShippedPatternsPlace[] = "Muster des Spiels";
inline constexpr char kOwnPatternsPlace[] = "Meine Muster";
inline constexpr char kClassPatternsPlace[] = "Muster der Klasse";

}  // namespace screen::texts
