#pragma once
// The session timer (a timed sequence, not a thread): counts the seconds the
// app is active, reports the session time to the backend every period, and
// counts down the banner's showing time.
//
// It also holds the SDK's two clocks. What the SDK sends or stores is stamped
// in Unix time. Every SDK time window reads the SDK clock instead: monotonic,
// following the engine's frame time, so a headless run repeats exactly.

#include <cstdint>
#include <functional>

#include "engine/core/Routine.h"
#include "sdk/Ads/IThreadTimer.h"

namespace eng {
class GameObject;
}

class ThreadTimer : public IThreadTimer {
 public:
  static constexpr int32_t kFirstSessionPeriod = 13;

  // Creates the timer once, running but not counting yet.
  static void Create();
  static inline IThreadTimer* mi_this = nullptr;
  static IThreadTimer* _this() { return mi_this; }
  // Starts counting on `host` (the SDK centre's object); again while counting does nothing.
  static void Init(eng::GameObject* host);
  static void OnAppPause(bool _isPause);
  // For good: no more counting, and every timed sequence on the host stops (the backend
  // client's too).
  static void Stop();

  void SetSessionPeriod(int32_t _period) override;
  void SetBannerREF(IBannerTimer* _adUnitLoader) override;
  void BannerFinishTimer() override;
  int32_t GetActiveTimeInSecond(int32_t _addTime) override;

  float m_timeSecOne = 0;          // the part of a second gathered from frame times
  int32_t m_activeTimeSecond = 0;  // whole active seconds since the counting began
  int32_t m_sessionTime = 0;       // active seconds already reported
  int32_t m_sessionSendPeriod = kFirstSessionPeriod;
  IBannerTimer* mc_adUnitLoader = nullptr;
  bool m_isRun = true;
  bool m_isAppPause = false;

  // Whole seconds since 1970-01-01 00:00 UTC, truncated to 32 bits.
  static int32_t GetUnixTimeStampSeconds();
  // Whole milliseconds since the same moment.
  static int64_t GetUnixTimeStampMiliSeconds();

  // Milliseconds since 1970; replaces the system clock (tests). An empty function goes back to it.
  using UnixClock = std::function<int64_t()>;
  static void SetUnixClock(UnixClock clock);

  // The SDK clock, in seconds: the engine's summed frame times, carried on across engines so that
  // it never goes back. Main thread.
  static double GetClockSeconds();

 private:
  static ThreadTimer* Self() { return static_cast<ThreadTimer*>(mi_this); }
  eng::Routine IETimer();
  void CountSecond();
  void CountBanner();
  eng::GameObject* m_host = nullptr;  // while the counting sequence lives on it
};
