// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CommandLine.h"

namespace shell {

// Turns the argument list into one of four modes and supplies the German help text. The options
// are tested in a fixed order and the first hit decides, wherever it stands in the list:
// `--protokoll --arbeitsblatt A.zrn` gives Worksheets. Only whole arguments in exact case match,
// so `--HELP` selects nothing.
ProgramMode programModeOf(const QStringList& arguments) {
  if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h")))
    return ProgramMode::Help;
  if (arguments.contains(QStringLiteral("--arbeitsblatt"))) return ProgramMode::Worksheets;
  if (arguments.contains(QStringLiteral("--protokoll"))) return ProgramMode::RoundLog;
  // Reached by an empty list, by `--vollbild` and by a misspelt option alike; no error is reported
  // from here.
  return ProgramMode::Game;
}

QString usageText() {
  // The literal holds umlauts and typographic quotation marks, so its bytes must be UTF-8 for this
  // decoding to give readable text. Nothing ties the wording to the tests in programModeOf: an
  // option renamed there, or a default such as the 7 days changed elsewhere, has to be changed
  // here by hand.
  return QString::fromUtf8(
      "Kolvex – Malen nach Zahlen auf dem Hunderterfeld\n"
      "\n"
      "Aufruf:\n"
      "  kolvex [--vollbild]\n"
      "  kolvex --arbeitsblatt MUSTER.zrn [MUSTER2.zrn ...] [--schwer [--runde N]] [--loesung]\n"
      "         --pdf DATEI.pdf\n"
      "  kolvex --protokoll [--tage N] [--pdf DATEI.pdf]\n"
      "  kolvex --help\n"
      "\n"
      "  --vollbild       startet das Spiel in der Ansicht, die den Bildschirm füllt.\n"
      "  --arbeitsblatt   schreibt zu jedem Muster ein Arbeitsblatt „Malen nach Zahlen“\n"
      "                   in eine PDF-Datei, ohne ein Fenster zu öffnen und ohne die\n"
      "                   Einstellungen (Kolvex.ini) anzurühren.\n"
      "  --schwer         nennt die Zahlen in wechselnder Reihenfolge wie „Schwer“,\n"
      "                   sonst der Größe nach wie „Leicht“.\n"
      "  --runde N        mit --schwer: die Reihenfolge der N-ten Runde „Schwer“ mit\n"
      "                   diesem Muster nach dem Start des Spiels (ohne Angabe 1: die\n"
      "                   erste Runde). Dieselbe Runde ergibt immer dieselbe Reihenfolge.\n"
      "  --loesung        fügt nach jedem Arbeitsblatt seine Lösung an.\n"
      "  --pdf DATEI.pdf  die PDF-Datei, die geschrieben wird: A4 hochkant, Letter,\n"
      "                   wo die Spracheinstellung in Zoll misst (en_US).\n"
      "  --protokoll      zeigt die Zusammenfassung des Protokolls der Runden auf\n"
      "                   diesem Rechner: Runden an jedem Tag, die Muster, die falschen\n"
      "                   Klicks nach Art und die am häufigsten verwechselten Zahlen.\n"
      "                   Mit --pdf als eine Seite in der PDF-Datei.\n"
      "  --tage N         mit --protokoll: die letzten N Tage, heute mitgezählt (ohne\n"
      "                   Angabe 7); --tage alle: das ganze Protokoll.\n"
      "  --help           zeigt diese Hilfe.\n"
      "\n"
      "Rückgabewert: 0, wenn die PDF-Datei geschrieben ist; 1, wenn ein Muster nicht\n"
      "gelesen oder die PDF-Datei nicht geschrieben werden konnte. Dann bleibt eine\n"
      "schon vorhandene PDF-Datei unverändert. Bei --protokoll: 0, wenn die\n"
      "Zusammenfassung gezeigt oder geschrieben ist, sonst 1.\n");
}

}  // namespace shell
