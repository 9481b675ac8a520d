#pragma once
// The session timer. For now it holds the SDK's Unix-time functions: what the
// SDK sends or stores is stamped in Unix time, while its time windows follow
// the engine's frame time.

#include <cstdint>
#include <functional>

class ThreadTimer {
 public:
  // Whole seconds since 1970-01-01 00:00 UTC, truncated to 32 bits.
  static int32_t GetUnixTimeStampSeconds();
  // Whole milliseconds since the same moment.
  static int64_t GetUnixTimeStampMiliSeconds();

  // Milliseconds since 1970; replaces the system clock (tests). An empty function goes back to it.
  using UnixClock = std::function<int64_t()>;
  static void SetUnixClock(UnixClock clock);
};
