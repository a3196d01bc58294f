// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The round clock: ticks every `interval` milliseconds while enabled.

#include <QTimer>
#include <functional>

namespace platform {

class Timer {
 public:
  explicit Timer(int intervalMs = 1000);

  void setEnabled(bool enabled);
  bool enabled() const { return timer_.isActive(); }

  std::function<void()> onTimer;

 private:
  QTimer timer_;
};

}  // namespace platform
