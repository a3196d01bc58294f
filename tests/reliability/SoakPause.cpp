/*
 * Counts a pause, processes the queued Qt events, runs the hook if one is set, then processes
 * again so that events the hook posted arrive before the game goes on.
 */
#include "tests/reliability/SoakPause.h"

#include <QCoreApplication>

#include "platform/Pause.h"

namespace reliability {

namespace {

struct PauseState {
  std::function<void(std::uint16_t)> hook;
  std::uint64_t count = 0;
};

PauseState& state() {
  // Built at the first call, whichever function makes it.
  static PauseState pauses;
  return pauses;
}

}  // namespace

void setPauseHook(std::function<void(std::uint16_t ms)> hook) { state().hook = std::move(hook); }

std::uint64_t pauseCount() { return state().count; }

}  // namespace reliability

namespace platform {

void pauseProcessingEvents(std::uint16_t ms) {
  auto& pauses = reliability::state();
  ++pauses.count;
  QCoreApplication::processEvents();
  if (pauses.hook) pauses.hook(ms);
  QCoreApplication::processEvents();
}

}  // namespace platform
