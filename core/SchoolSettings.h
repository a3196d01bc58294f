// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a school's administrator holds for every user in "Schule.ini", beside
// the preset "Kolvex.ini": plain "key=value" lines, written by hand in any
// editor. The text is taken as far as it makes sense and never refused:
//
//   - a line whose first character (after blanks) is '#' is a comment, and so
//     is every line without '=' (a "[Schule]" heading, a stray word, garbage);
//   - blanks around key and value are dropped, and a line may end in "\r\n";
//   - keys are matched without regard to letter case ("vollbild" is
//     "Vollbild"), and so are the words of the values ("AUS" is "aus"); a
//     word may be followed by a comment ("Protokoll=aus # Datenschutz"), a
//     path may not, since '#' is a letter of a folder's name;
//   - an unknown key, or a known one with any other value, holds nothing;
//   - a key written twice holds its last value.

#include <QByteArray>
#include <QString>

namespace core {

struct SchoolSettings {
  // "Einstellungen=fest": the preset holds for every user; no user's own
  // settings are read, and "Ende" writes none.
  bool settingsHeld = false;
  // "Klassenordner=PFAD": the class's patterns, as written (unquoted); empty
  // when the school has none.
  QString classFolder;
  // "Protokoll=aus": no round log is kept.
  bool roundLogKept = true;
  // "Vollbild=an": every user starts in the filled view.
  bool startsFilled = false;

  bool operator==(const SchoolSettings&) const = default;
};

// The settings `text` (the bytes of "Schule.ini", UTF-8) holds.
SchoolSettings schoolSettingsFrom(const QByteArray& text);

}  // namespace core
