// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game speaks German whatever language the machine speaks, in Qt's own
// dialogs too: their buttons and labels ("Abbrechen", "Suchen in:") from Qt's
// German translation, and what Qt words after the default locale, such as
// the kinds of files in the file dialog ("Einfaches Textdokument", not "plain
// text document"). Sizes and dates in the file dialog follow the system's
// locale in Qt, and are put in German by the dialog itself
// (platform/QtDialogs.cpp).

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace platform {

// For as long as it lives, before any dialog exists. The machine's own
// locale stays for what is not the game's to choose: the paper size.
class GermanQtTexts {
 public:
  explicit GermanQtTexts(QCoreApplication& application);
  ~GermanQtTexts();
  GermanQtTexts(const GermanQtTexts&) = delete;
  GermanQtTexts& operator=(const GermanQtTexts&) = delete;

 private:
  QCoreApplication& application_;
  QTranslator translator_;
  bool installed_ = false;
  QLocale before_;
};

}  // namespace platform
