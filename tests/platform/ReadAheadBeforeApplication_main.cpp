// SPDX-License-Identifier: GPL-3.0-or-later
// The program starts reading its pictures and the font configuration before
// the application object exists. Qt takes the first thread that makes one of
// its objects for the main thread; if the reading threads did, the game's
// windows and timers would belong to the wrong thread. Runs as a program of
// its own, since the application object must not exist yet when it starts.

#include <gtest/gtest.h>

#include <QApplication>
#include <QThread>
#include <chrono>
#include <thread>

#include "platform/speed/FontConfigurationReadAhead.h"
#include "platform/speed/PicturesReadAhead.h"

namespace {

QStringList threadWarnings;

// Other warnings (a machine without a runtime folder, say) are not this test's.
void keepThreadWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg && message.contains(QStringLiteral("thread"), Qt::CaseInsensitive))
    threadWarnings << message;
}

TEST(ReadingAheadBeforeTheApplication, LeavesTheMainThreadToTheApplication) {
  const QString pictures = QStringLiteral(KOLVEX_GAME_DIR "/Bilder/");
  platform::FontConfigurationReadAhead fontConfiguration;
  platform::PicturesReadAhead readAhead(pictures);
  // Long enough for both threads to have done all their work first.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));

  qInstallMessageHandler(keepThreadWarning);
  int argc = 1;
  char name[] = "kolvex_read_ahead_tests";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  qInstallMessageHandler(nullptr);

  EXPECT_TRUE(threadWarnings.isEmpty()) << threadWarnings.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(app.thread(), QThread::currentThread());
  const QString background = pictures + QStringLiteral("background.bmp");
  EXPECT_EQ(readAhead.read(background), platform::readPictureFile(background));
}

}  // namespace
