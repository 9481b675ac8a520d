#pragma once
// The request lock of an ad unit, one per price: after a failed load the price
// rests for 37 whole seconds of the SDK clock. A running lock is not extended.

#include <array>
#include <cstdint>
#include <limits>

class RequestLock {
 public:
  static constexpr int64_t _MIN_REQUEST_PERIOD_ADUTIN = 37;

  // Prices 0..2 index the slots; any other price is out of range.
  static bool IsPrice(int32_t price) { return price >= 0 && price < kPrices; }
  // Whether the lock of `price` runs now; false for a price out of range.
  bool IsLock(int32_t price) const;
  // Starts the lock of `price` unless it runs; true when it started.
  bool SetLock(int32_t price);

 private:
  static constexpr int32_t kPrices = 3;
  static constexpr int64_t kNever = std::numeric_limits<int64_t>::min() / 2;
  static int64_t Now();
  std::array<int64_t, kPrices> mm_timeLock{kNever, kNever, kNever};  // SDK second the lock was set
};
