/*
 * Turns SIGTERM, SIGINT and SIGHUP into callbacks on the Qt event loop: the constructor opens a
 * signalfd and blocks the signals, and watch() drains it through a socket notifier.
 */
#include "platform/TerminationSignals.h"

#include <sys/signalfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace platform {

namespace {

sigset_t terminationSignals() {
  sigset_t wanted;
  sigemptyset(&wanted);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&wanted, signal);
  return wanted;
}

}  // namespace

TerminationSignals::TerminationSignals() {
  const sigset_t wanted = terminationSignals();
  // Non-blocking, so that the read loop in watch() ends once the descriptor is empty instead of
  // stalling the event loop.
  descriptor_ = signalfd(-1, &wanted, SFD_CLOEXEC | SFD_NONBLOCK);
  // Without a descriptor to read them from, the signals keep their default:
  // they end the program at once, as before.
  if (descriptor_ >= 0) pthread_sigmask(SIG_BLOCK, &wanted, nullptr);
}

TerminationSignals::~TerminationSignals() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::unique_ptr<QSocketNotifier> TerminationSignals::watch(std::function<void()> onRequest) const {
  if (descriptor_ < 0) return nullptr;
  // Only borrows the descriptor, so the notifier must go before this object closes it.
  auto requests = std::make_unique<QSocketNotifier>(descriptor_, QSocketNotifier::Read);
  QObject::connect(requests.get(), &QSocketNotifier::activated,
                   [descriptor = descriptor_, onRequest = std::move(onRequest)] {
                     // SIGINT and SIGTERM pending together give two calls; a repeated pending
                     // SIGINT gives one.
                     signalfd_siginfo request;
                     while (read(descriptor, &request, sizeof request) == sizeof request) onRequest();
                   });
  return requests;
}

}  // namespace platform
