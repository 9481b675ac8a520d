/*
 * Turns the engine's frame times into whole active seconds and does the work due on each. Init
 * starts IETimer on a host object, and needs Create to have run first; the sequence gathers time
 * while the app is not paused. Each gathered second goes to CountSecond, which reports the session
 * when a period is full and takes one off the banner's show time. The clock functions are static
 * and work without a timer.
 */
#include "sdk/Ads/ThreadTimer.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "sdk/Net/NetRequest.h"
#include "sdk/SdkSingletons.h"

namespace {
ThreadTimer::UnixClock& Clock() {
  static ThreadTimer::UnixClock clock;
  return clock;
}

int64_t SystemMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Clears the host when the counting sequence ends: stopped, or gone with its object.
struct HostGuard {
  eng::GameObject*& host;
  ~HostGuard() { host = nullptr; }
};
}  // namespace

int64_t ThreadTimer::GetUnixTimeStampMiliSeconds() { return Clock() ? Clock()() : SystemMilliseconds(); }

int32_t ThreadTimer::GetUnixTimeStampSeconds() { return int32_t(GetUnixTimeStampMiliSeconds() / 1000); }

void ThreadTimer::SetUnixClock(UnixClock clock) { Clock() = std::move(clock); }

double ThreadTimer::GetClockSeconds() {
  static double carried = 0, lastEngine = 0;
  const double now = eng::Time::time();
  // If the old engine was last read at 40 and the new one reads 2, carried grows by 40 and the
  // clock gives 42.
  if (now < lastEngine) carried += lastEngine;  // a newer engine began at 0
  lastEngine = now;
  return carried + now;
}

void ThreadTimer::Create() {
  if (mi_this) return;
  mi_this = new ThreadTimer();
  SdkSingletons::AddReset([] {
    ThreadTimer* self = Self();
    // The sequence works on this object's members, so it must stop before the delete.
    if (self->m_host) self->m_host->StopRoutine("IETimer");
    delete self;
    mi_this = nullptr;
  });
}

void ThreadTimer::Init(eng::GameObject* host) {
  ThreadTimer* self = Self();
  // m_host marks a running sequence, so a second Init cannot start another and count each second
  // twice.
  if (!self || !host || self->m_host) return;
  self->m_host = host;
  host->StartRoutine("IETimer", self->IETimer());
}

void ThreadTimer::OnAppPause(bool _isPause) {
  if (ThreadTimer* self = Self()) self->m_isAppPause = _isPause;
}

void ThreadTimer::Stop() {
  ThreadTimer* self = Self();
  if (!self) return;
  self->m_isRun = false;
  if (eng::GameObject* host = self->m_host) host->StopAllRoutines();
}

eng::Routine ThreadTimer::IETimer() {
  HostGuard guard{m_host};
  while (m_isRun) {
    const float dt = co_await eng::FrameTime{};
    if (!m_isAppPause) {
      m_timeSecOne += dt;
      // At most one second per frame, and only once more than a whole one has gathered.
      if (m_timeSecOne > 1.0f) {
        // The rest is kept: with 2.5 gathered, this frame counts one second and leaves 1.5, and
        // the next active frame counts another.
        m_timeSecOne -= 1.0f;
        CountSecond();
      }
    }
    co_await eng::NextFrame{};
  }
}

void ThreadTimer::CountSecond() {
  ++m_activeTimeSecond;
  // With a period of 13 the reports fall at 13 and 26 active seconds. The reported time moves on
  // even when there is no backend client to send it.
  if (m_activeTimeSecond - m_sessionTime >= m_sessionSendPeriod) {
    m_sessionTime += m_sessionSendPeriod;
    if (INetRequest* net = NetRequest::_this()) net->SendSessionTime(m_sessionTime);
  }
  CountBanner();
}

void ThreadTimer::CountBanner() {
  IBannerTimer* banner = mc_adUnitLoader;
  if (!banner || !banner->_isShowing() || banner->_isPause()) return;
  int32_t& left = banner->m_showTime();
  if (--left <= 0) {
    // Set before the call, because OnTimerFinish starts the next load and a later write could
    // overwrite the new ad's time.
    left = -1;
    banner->OnTimerFinish();
  }
}

void ThreadTimer::SetSessionPeriod(int32_t _period) { m_sessionSendPeriod = _period; }

void ThreadTimer::SetBannerREF(IBannerTimer* _adUnitLoader) { mc_adUnitLoader = _adUnitLoader; }

void ThreadTimer::BannerFinishTimer() {
  // The next second counted for a showing, unpaused banner takes this below zero and ends it;
  // until then nothing happens.
  if (mc_adUnitLoader) mc_adUnitLoader->m_showTime() = 0;
}

int32_t ThreadTimer::GetActiveTimeInSecond(int32_t _addTime) { return m_activeTimeSecond + _addTime; }
