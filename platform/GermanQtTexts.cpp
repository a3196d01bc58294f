// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GermanQtTexts.h"

#include <QLibraryInfo>

namespace platform {

// Loads Qt's German qtbase translation and makes German the default locale; the destructor undoes
// both. before_ copies the old default while the members are built, before the body changes it.
GermanQtTexts::GermanQtTexts(QCoreApplication& application) : application_(application) {
  const QLocale german(QLocale::German, QLocale::Germany);
  if (translator_.load(german, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installed_ = QCoreApplication::installTranslator(&translator_);
  QLocale::setDefault(german);
}

GermanQtTexts::~GermanQtTexts() {
  QLocale::setDefault(before_);
  if (installed_) QCoreApplication::removeTranslator(&translator_);
}

}  // namespace platform
