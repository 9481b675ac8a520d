#include <gtest/gtest.h>

#include <chrono>

#include "sdk/Ads/ThreadTimer.h"

namespace {

TEST(ThreadTimerUnixTime, SecondsAreTheMillisecondsTruncated) {
  const std::vector<std::pair<int64_t, int32_t>> cases{
      {0, 0}, {999, 0}, {1000, 1}, {1766550000999, 1766550000}, {2147483647999, 2147483647}};
  int64_t now = 0;
  ThreadTimer::SetUnixClock([&now] { return now; });
  for (auto [ms, s] : cases) {
    now = ms;
    EXPECT_EQ(ThreadTimer::GetUnixTimeStampMiliSeconds(), ms);
    EXPECT_EQ(ThreadTimer::GetUnixTimeStampSeconds(), s) << ms;
  }
  ThreadTimer::SetUnixClock({});
}

TEST(ThreadTimerUnixTime, WithoutASetClockItIsTheSystemsTime) {
  ThreadTimer::SetUnixClock([] { return int64_t(5); });
  ThreadTimer::SetUnixClock({});
  using namespace std::chrono;
  // Within a minute of the system's clock: a clock that is stepped meanwhile must not fail the test.
  const int64_t system = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  EXPECT_NEAR(double(ThreadTimer::GetUnixTimeStampMiliSeconds()), double(system), 60000.0);
  EXPECT_NEAR(double(ThreadTimer::GetUnixTimeStampSeconds()), double(system / 1000), 60.0);
}

}  // namespace
