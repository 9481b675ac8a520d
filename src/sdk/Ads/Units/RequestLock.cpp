/*
 * Keeps a start second for each price and compares it with the whole seconds of the SDK clock.
 */
#include "sdk/Ads/Units/RequestLock.h"

#include <cmath>

#include "sdk/Ads/ThreadTimer.h"

int64_t RequestLock::Now() { return int64_t(std::floor(ThreadTimer::GetClockSeconds())); }

bool RequestLock::IsLock(int32_t price) const {
  // The end is inclusive: a lock set at second 100 still holds at 137 and is gone at 138. An
  // unused slot holds half the lowest int64, so adding the period cannot overflow.
  return IsPrice(price) && mm_timeLock[size_t(price)] + _MIN_REQUEST_PERIOD_ADUTIN >= Now();
}

bool RequestLock::SetLock(int32_t price) {
  if (!IsPrice(price) || IsLock(price)) return false;
  mm_timeLock[size_t(price)] = Now();
  return true;
}
