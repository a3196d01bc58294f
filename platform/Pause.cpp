// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Pause.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace platform {

void pauseProcessingEvents(std::uint16_t ms) {
  QElapsedTimer clock;
  clock.start();
  QCoreApplication::processEvents();
  // A timer may fire a little early; loop until the full time has passed.
  while (clock.elapsed() <= ms) {
    QEventLoop loop;
    QTimer::singleShot(int(ms - clock.elapsed()) + 1, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
  }
  QCoreApplication::processEvents();
}

}  // namespace platform
