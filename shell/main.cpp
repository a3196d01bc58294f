// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: the dark backdrop, then the game's window centred above it.

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QSessionManager>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <utility>

#include "platform/DrawingScale.h"
#include "platform/GermanQtTexts.h"
#include "platform/QtDialogs.h"
#include "platform/QtPrinter.h"
#include "platform/SdlSound.h"
#include "platform/SingleInstance.h"
#include "platform/WindowSystemChoice.h"
#include "platform/speed/FontConfigurationReadAhead.h"
#include "platform/speed/PicturesReadAhead.h"
#include "platform/speed/ScreenBeforeQt.h"
#include "shell/Backdrop.h"
#include "shell/CommandLine.h"
#include "shell/FilledView.h"
#include "shell/GameFolders.h"
#include "shell/RoundLogCommand.h"
#include "shell/SessionEnd.h"
#include "shell/TForm1.h"
#include "shell/WorksheetCommand.h"

namespace {

// The icon rendered at build time, for the window frame and the task bar.
QIcon applicationIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/kolvex/hicolor/%1x%1/apps/kolvex.png").arg(size), QSize(size, size));
  return icon;
}

// The folder the program lies in, with a trailing '/', found as Qt finds it
// for applicationDirPath() but before the application object exists.
QString folderOfThisProgram() {
  return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath() + QLatin1Char('/');
}

void bringToFront(QWidget* window) {
  if (!window || !window->isVisible()) return;
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->raise();
  window->activateWindow();
}

void bringToFront(QWindow& window) {
  if (!window.isVisible()) return;
  window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
  window.raise();
}

QStringList argumentsOf(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(QString::fromLocal8Bit(argv[i]));
  return arguments;
}

// The worksheets from the command line: no window, no display needed (a
// teacher's script may run where no desktop is), no settings, and no
// single-instance claim, so that it runs beside an open game.
int writeWorksheets(int argc, char** argv, const QStringList& arguments) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTextStream errors(stderr);
  return shell::runWorksheetCommand(arguments, errors);
}

// The round log's summary from the command line: as the worksheets, with
// no window, no settings written and no single-instance claim. The log is
// the one the game keeps for the user running it, in either layout.
int summarizeRoundLog(int argc, char** argv, const QStringList& arguments) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTextStream out(stdout);
  QTextStream errors(stderr);
  const shell::GameFolders folders = shell::gameFoldersFor(folderOfThisProgram());
  return shell::runRoundLogCommand(arguments, folders.roundLog, QDateTime::currentDateTime(), out, errors);
}

}  // namespace

int main(int argc, char** argv) {
  const QStringList arguments = argumentsOf(argc, argv);
  switch (shell::programModeOf(arguments)) {
    case shell::ProgramMode::Help: std::fputs(shell::usageText().toLocal8Bit().constData(), stdout); return 0;
    case shell::ProgramMode::Worksheets: return writeWorksheets(argc, argv, arguments);
    case shell::ProgramMode::RoundLog: return summarizeRoundLog(argc, argv, arguments);
    case shell::ProgramMode::Game: break;
  }
  // Changes the environment, so before the first thread reads it.
  platform::chooseWindowSystem();
  // The portable folder or the system layout, from what lies around the program.
  const shell::GameFolders folders = shell::gameFoldersFor(folderOfThisProgram());
  const QString& programFolder = folders.program;
  // Read from the disk while Qt connects to the display, which is mostly
  // waiting for the X server: what the first frame needs and Qt does not.
  // These threads make no Qt object, so that Qt takes this thread for its main one.
  platform::FontConfigurationReadAhead fontConfiguration;
  // The pictures of the scale the window will start at: filled as asked, as
  // the school holds it or as chosen last time, or where the own size does
  // not fit the screen. The list of arguments, as Qt's, starts with the program.
  const bool filledChosen = shell::startsFilled(folders, QStringList{QString()} + arguments);
  platform::PicturesReadAhead pictures(folders.pictures, [filledChosen] {
    const platform::ScreenPixels screen = platform::xScreenPixels();
    return platform::startingDrawingScale(platform::scaleFactorFromEnvironment(), filledChosen, screen.width,
                                          screen.height);
  });

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kolvex"));
  // Lets desktops match the window to the menu entry's icon and name.
  QGuiApplication::setDesktopFileName(QStringLiteral("de.kolvex.Kolvex"));

  // A second start from the same folder on the same display only brings the
  // running game forward, before any dialog or window: two games would
  // overwrite each other's settings.
  platform::SingleInstance instance(platform::singleInstanceKey(programFolder, platform::seatDisplayOfThisProcess()));
  if (!instance.claim()) return 0;

  QApplication::setQuitOnLastWindowClosed(true);
  // German texts for Qt's own dialogs ("&Öffnen", "Abbrechen", the kinds of files).
  const platform::GermanQtTexts germanQtTexts(app);

  platform::QtDialogs dialogs;
  // The sound module (FluidSynth and some ninety libraries) is loaded once the
  // first frame is on screen: loading it earlier would take the processor
  // from the window's first frame. The start tune, asked for before, starts
  // as soon as the mixer is open. With the sound switched off nothing is
  // loaded and the audio device stays closed until a sound is asked for. The
  // window icon (seven sizes to decode) waits for the first frame too, or for
  // a start-up question.
  platform::SdlSound sound(folders.soundModule, platform::SdlSound::Opening::WhenStarted);
  bool iconSet = false;
  const auto setIcon = [&iconSet] {
    if (!std::exchange(iconSet, true)) QApplication::setWindowIcon(applicationIcon());
  };
  dialogs.setBeforeShowing(setIcon);
  platform::QtPrinter printer;
  shell::TForm1 Form1(shell::Services{dialogs, sound, printer, programFolder,
                                      [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); }, pictures});
  shell::Tfrm_Background frm_Background;
  // The view is chosen before start-up reads the pictures, which are then
  // read at the scale it draws at.
  shell::FilledView view(Form1, frm_Background, shell::choiceFileOf(folders));
  view.show(shell::startsFilled(folders, QApplication::arguments()));
  // The backdrop first, so that it ends up behind the game; a question still
  // open (even the folder question before any window) comes out on top.
  QObject::connect(&instance, &platform::SingleInstance::activationRequested, [&] {
    bringToFront(frm_Background);
    bringToFront(&Form1.window());
    bringToFront(QApplication::activeModalWidget());
  });

  // After the paint, once the frame has gone to the screen.
  const auto startTheRest = [&setIcon, &sound, &Form1] {
    setIcon();
    if (Form1.game().SoundOn)
      sound.startOpening();
    else
      sound.openOnFirstSound();
  };
  QObject::connect(
      &Form1.window(), &platform::FormWindow::painted, &Form1.window(),
      [startTheRest] { QTimer::singleShot(0, startTheRest); }, Qt::SingleShotConnection);

  // Start-up's questions come before any window and sit centred on the screen.
  if (!Form1.FormCreate()) return 0;
  dialogs.setParentWindow(&Form1.window());

  // The game's window belongs to the backdrop: a click beside the game raises
  // both, the game on top. That makes the backdrop the program's window for
  // the task bar. Closing either window ends the program once the game agrees
  // (a drawing not yet saved is offered for saving); neither writes the
  // settings: only "Ende" does.
  Form1.window().stayAbove(frm_Background);
  frm_Background.mayClose = Form1.window().mayClose;
  // A click on the backdrop (beside the game, or beside the filled view's
  // picture) gives the keys back at once: to the question open over the game,
  // else to the game, so that F11 or Strg+O still answer.
  QObject::connect(&frm_Background, &QWindow::activeChanged, &Form1.window(), [&frm_Background, &Form1] {
    if (!frm_Background.isActive()) return;
    QWidget* modal = QApplication::activeModalWidget();
    (modal ? modal : &Form1.window())->activateWindow();
  });
  // exit, not quit: quit would ask every window again whether it may close,
  // and the teacher who just declined to save would be asked a second time.
  const auto endProgram = [] { QCoreApplication::exit(0); };
  QObject::connect(&Form1.window(), &platform::FormWindow::closed, &app, endProgram, Qt::QueuedConnection);
  QObject::connect(&frm_Background, &platform::SolidColourWindow::closed, &app, endProgram, Qt::QueuedConnection);
  // Logging out or shutting down: an unsaved drawing is offered for saving
  // before the desktop closes the windows (shell/SessionEnd.h).
  QObject::connect(&app, &QGuiApplication::commitDataRequest, [&Form1](QSessionManager& session) {
    if (!shell::agreesToEndSession(Form1, [&session] { return session.allowsInteraction(); })) session.cancel();
  });
  frm_Background.show();
  Form1.window().show();
  Form1.window().raise();
  Form1.window().activateWindow();
  return app.exec();
}
