#include "sdk/Ads/ThreadTimer.h"

#include <chrono>

namespace {
ThreadTimer::UnixClock& Clock() {
  static ThreadTimer::UnixClock clock;
  return clock;
}

int64_t SystemMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

int64_t ThreadTimer::GetUnixTimeStampMiliSeconds() { return Clock() ? Clock()() : SystemMilliseconds(); }

int32_t ThreadTimer::GetUnixTimeStampSeconds() { return int32_t(GetUnixTimeStampMiliSeconds() / 1000); }

void ThreadTimer::SetUnixClock(UnixClock clock) { Clock() = std::move(clock); }
