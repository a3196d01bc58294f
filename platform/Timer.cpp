// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Timer.h"

namespace platform {

Timer::Timer(int intervalMs) {
  timer_.setInterval(intervalMs);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (onTimer) onTimer();
  });
}

void Timer::setEnabled(bool enabled) {
  // Enabling a running timer must change nothing: QTimer::start() would begin the interval anew
  // and put off the next tick.
  if (enabled == timer_.isActive()) return;
  if (enabled)
    timer_.start();
  else
    timer_.stop();
}

}  // namespace platform
