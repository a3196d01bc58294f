// SPDX-License-Identifier: GPL-3.0-or-later
// What a school's "Schule.ini" holds, from text an administrator wrote by hand
// (or a file damaged on its way to the machine).

#include "core/SchoolSettings.h"

#include <gtest/gtest.h>

#include <ostream>

namespace core {
void PrintTo(const SchoolSettings& s, std::ostream* out) {
  *out << "{held " << s.settingsHeld << ", class \"" << s.classFolder.toStdString() << "\", log " << s.roundLogKept
       << ", filled " << s.startsFilled << "}";
}
}  // namespace core

namespace {

using core::SchoolSettings;
using core::schoolSettingsFrom;

SchoolSettings held() { return SchoolSettings{.settingsHeld = true}; }
SchoolSettings classFolder(const char* folder) { return SchoolSettings{.classFolder = QString::fromUtf8(folder)}; }
SchoolSettings noLog() { return SchoolSettings{.roundLogKept = false}; }
SchoolSettings filled() { return SchoolSettings{.startsFilled = true}; }

TEST(SchoolSettings, EachKeyIsReadAsAnAdministratorWritesIt) {
  struct Case {
    const char* text;
    SchoolSettings settings;
  };
  const Case cases[] = {
      {"", {}},
      // each key, and the values that hold nothing
      {"Einstellungen=fest", held()},
      {"Einstellungen=frei", {}},
      {"Einstellungen=", {}},
      {"Klassenordner=/srv/klasse-3a/Muster", classFolder("/srv/klasse-3a/Muster")},
      {"Klassenordner=", {}},
      {"Protokoll=aus", noLog()},
      {"Protokoll=an", {}},
      {"Vollbild=an", filled()},
      {"Vollbild=aus", {}},
      {"Vollbild=1", {}},
      // blanks, line ends, letter case
      {"  Einstellungen =  fest  \r\n", held()},
      {"\tProtokoll\t=\taus\t", noLog()},
      {"VOLLBILD=AN", filled()},
      {"einstellungen=Fest", held()},
      {"protokoll=Aus\r", noLog()},
      // a path keeps its case, its blanks inside and its '#'; quotes go
      {"Klassenordner = /srv/Klasse 3a/Muster #2 \r\n", classFolder("/srv/Klasse 3a/Muster #2")},
      {"Klassenordner=\"/srv/Klasse 3a\"", classFolder("/srv/Klasse 3a")},
      {"Klassenordner=/srv/Klasse=3a", classFolder("/srv/Klasse=3a")},
      {"Klassenordner=/srv/Übungen/Größen", classFolder("/srv/Übungen/Größen")},
      // comments: whole lines, and after a word
      {"# Einstellungen=fest", {}},
      {"   #Vollbild=an", {}},
      {"Protokoll=aus # Datenschutz", noLog()},
      {"Vollbild=an#Tafel", filled()},
      // headings, stray words and unknown keys hold nothing and stop nothing
      {"[Schule]\nVollbild=an", filled()},
      {"Ton=aus\nSprache=de\nVollbild=an", filled()},
      {"Vollbild\nan\n=an\nProtokoll=aus", noLog()},
      // the last of a key written twice
      {"Vollbild=an\nVollbild=aus", {}},
      {"Klassenordner=/a\nKlassenordner=/b", classFolder("/b")},
      // all four, with Notepad's byte order mark and its line ends
      {"\xEF\xBB\xBF# Schule am Park\r\nEinstellungen=fest\r\nKlassenordner=/mnt/klasse\r\n"
       "Protokoll=aus\r\nVollbild=an\r\n",
       {.settingsHeld = true, .classFolder = "/mnt/klasse", .roundLogKept = false, .startsFilled = true}},
  };
  for (const Case& c : cases) EXPECT_EQ(schoolSettingsFrom(QByteArray(c.text)), c.settings) << c.text;
}

// A file damaged on the way, or something else under its name: the good
// lines still count, and what is not text holds nothing.
TEST(SchoolSettings, ADamagedTextGivesWhatItsGoodLinesHold) {
  struct Case {
    const char* name;
    QByteArray text;
    SchoolSettings settings;
  };
  const QByteArray garbage("\x00\xff\xfe\x81=\x00\x01\x02\xc3", 9);
  const Case cases[] = {
      {"garbage alone", garbage, {}},
      {"garbage around good lines", garbage + "\nVollbild=an\n" + garbage + "\nProtokoll=aus\n" + garbage, [] {
         SchoolSettings s = filled();
         s.roundLogKept = false;
         return s;
       }()},
      {"a NUL inside a key", QByteArray("Voll\0bild=an", 12), {}},
      {"a folder's name with bytes that are no UTF-8", QByteArray("Klassenordner=/srv/\xff\xfe"), {}},
      {"a folder's name with a NUL", QByteArray("Klassenordner=/srv/a\0b", 22), {}},
      {"the last folder written, garbage, holds none",
       QByteArray("Klassenordner=/srv/gut\nKlassenordner=/srv/\x01"), {}},
      {"no line ends at all", QByteArray(100000, 'x'), {}},
      {"a long line before a good one", QByteArray(100000, '=') + "\nEinstellungen=fest", held()},
  };
  for (const Case& c : cases) EXPECT_EQ(schoolSettingsFrom(c.text), c.settings) << c.name;
}

}  // namespace
