// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SchoolSettings.h"

#include <QList>

namespace core {

namespace {

bool sameWord(const QString& written, const char* word) {
  return written.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// A value that is a word: what stands before a comment, without blanks.
QString wordOf(const QString& value) {
  const qsizetype comment = value.indexOf(QLatin1Char('#'));
  return (comment < 0 ? value : value.left(comment)).trimmed();
}

// A path may be quoted, as a path with blanks often is on a command line.
QString unquoted(const QString& value) {
  if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
    return value.mid(1, value.size() - 2).trimmed();
  return value;
}

// Garbage is no folder's name: a byte that was no UTF-8, or a control character.
bool looksLikeAPath(const QString& value) {
  for (const QChar c : value)
    if (c.unicode() < 0x20 || c == QChar::ReplacementCharacter) return false;
  return true;
}

void take(SchoolSettings& settings, const QString& key, const QString& value) {
  if (sameWord(key, "Einstellungen")) {
    settings.settingsHeld = sameWord(wordOf(value), "fest");
  } else if (sameWord(key, "Klassenordner")) {
    const QString folder = unquoted(value);
    settings.classFolder = looksLikeAPath(folder) ? folder : QString();
  } else if (sameWord(key, "Protokoll")) {
    settings.roundLogKept = !sameWord(wordOf(value), "aus");
  } else if (sameWord(key, "Vollbild")) {
    settings.startsFilled = sameWord(wordOf(value), "an");
  }
}

}  // namespace

SchoolSettings schoolSettingsFrom(const QByteArray& text) {
  SchoolSettings settings;
  // Notepad starts a UTF-8 file with a byte order mark.
  const QByteArray body = text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text;
  for (const QByteArray& bytes : body.split('\n')) {
    const QString line = QString::fromUtf8(bytes).trimmed();
    if (line.startsWith(QLatin1Char('#'))) continue;
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals <= 0) continue;
    take(settings, line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
  }
  return settings;
}

}  // namespace core
