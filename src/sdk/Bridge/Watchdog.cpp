/*
 * Queues a routine that shares one Pending with the caller; the routine sleeps on even after an
 * answer, then finds the call settled and does nothing.
 */
#include "sdk/Bridge/Watchdog.h"

#include "engine/core/Routine.h"
#include "sdk/UMTD.h"

namespace {

eng::Routine IEWatchdog(float seconds, std::shared_ptr<Watchdog::Pending> pending, std::function<void()> onTimeout) {
  co_await eng::Seconds{seconds};
  if (pending->Settle()) onTimeout();
}

}  // namespace

std::shared_ptr<Watchdog::Pending> Watchdog::Start(float seconds, std::function<void()> onTimeout) {
  auto pending = std::make_shared<Pending>();
  UMTD::Enqueue(IEWatchdog(seconds, pending, std::move(onTimeout)));
  return pending;
}
