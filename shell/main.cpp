// The program entry: the dark backdrop, then the game's window centred above it.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include "core/TForm1.h"
#include "platform/QtDialogs.h"
#include "platform/QtPrinter.h"
#include "platform/SdlSound.h"
#include "shell/Backdrop.h"

namespace {

// German texts for Qt's own dialogs ("&Öffnen", "Abbrechen").
void loadGermanQtTexts(QApplication& app, QTranslator& translator) {
  if (translator.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(&translator);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kolvex"));
  QApplication::setQuitOnLastWindowClosed(true);
  QTranslator germanQtTexts;
  loadGermanQtTexts(app, germanQtTexts);

  platform::QtDialogs dialogs;
  platform::SdlSound sound;
  platform::QtPrinter printer;
  core::TForm1 Form1(core::Services{dialogs, sound, printer, QApplication::applicationDirPath() + QLatin1Char('/'),
                                    [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); }});
  // Start-up's questions come before any window and sit centred on the screen.
  if (!Form1.FormCreate()) return 0;
  dialogs.setParentWindow(&Form1.window());

  shell::Tfrm_Background frm_Background;
  frm_Background.show();
  Form1.window().centreOnScreen();
  Form1.window().show();
  Form1.window().raise();
  Form1.window().activateWindow();
  return app.exec();
}
