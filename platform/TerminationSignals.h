#pragma once
// The system's requests to end the program (SIGTERM from `kill` or a shutdown,
// SIGINT from Ctrl+C, SIGHUP from a closed terminal) handled as a quiet end
// through the event loop, so that the program lets go of what it holds as at
// any other end: the single-instance guard removes its socket and lock file,
// which a killed game would leave in the temporary folder.
//
// The signals are blocked for every thread and read from a descriptor
// instead, so no signal handler (and no state shared with one) is needed.

#include <functional>
#include <memory>

class QSocketNotifier;

namespace platform {

class TerminationSignals {
 public:
  // Blocks the signals for this thread and every thread started from now on:
  // make it before the program starts its first thread.
  TerminationSignals();
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // Calls `onRequest` from the event loop for each request that arrives, for
  // as long as the returned watcher lives: make it after the application
  // object and let it go before. Null when the system offers no signal
  // descriptor; the signals then end the program at once, as by default.
  [[nodiscard]] std::unique_ptr<QSocketNotifier> watch(std::function<void()> onRequest) const;

 private:
  int descriptor_ = -1;  // owned; -1 when the system offers no signal descriptor
};

}  // namespace platform
