/*
 * Steps a headless engine by hand and checks how the timer turns frame time into counted seconds,
 * a banner countdown and the SDK clock. The Unix time tests need no engine: they swap the wall
 * clock and put it back. The others share a fixture that builds engine, host and timer in that
 * order, so that stepping the engine drives the timer's counting on the host.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "sdk/Ads/ThreadTimer.h"
#include "sdk/SdkFixture.h"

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
  // The clock lambda refers to the local now, so it must be removed before the test returns. The
  // checks above are EXPECT, not ASSERT, so a failure still gets here.
  ThreadTimer::SetUnixClock({});
}

TEST(ThreadTimerUnixTime, WithoutASetClockItIsTheSystemsTime) {
  // A clock fixed at 5 ms goes in first, so that clearing has something to undo; if it stayed,
  // both readings would miss the tolerance by far.
  ThreadTimer::SetUnixClock([] { return int64_t(5); });
  ThreadTimer::SetUnixClock({});
  using namespace std::chrono;
  // Within a minute of the system's clock: a clock that is stepped meanwhile must not fail the test.
  const int64_t system = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  EXPECT_NEAR(double(ThreadTimer::GetUnixTimeStampMiliSeconds()), double(system), 60000.0);
  EXPECT_NEAR(double(ThreadTimer::GetUnixTimeStampSeconds()), double(system / 1000), 60.0);
}

}  // namespace

namespace {

// The timer counting on a host object of a headless engine stepped by hand.
class ThreadTimerTest : public test::SdkFixture {
 protected:
  static constexpr float kStep = 1.0f / 64;  // exact in binary: 64 frames are exactly one second

  void SetUp() override {
    SdkFixture::SetUp();
    Start();
  }
  // A fresh engine with a fresh timer counting on its host.
  void Start() {
    // The old timer goes before the engine it counts on, and the old engine is destroyed before
    // the next one is constructed. Init needs the new host, which needs the new engine.
    SdkSingletons::ResetAll();
    engine.reset();
    engine = std::make_unique<eng::Engine>();
    host = eng::GameObject::Create("TambroCenter");
    ThreadTimer::Create();
    ThreadTimer::Init(host);
  }
  void TearDown() override {
    SdkSingletons::ResetAll();
    engine.reset();
    SdkFixture::TearDown();
  }
  static ThreadTimer& timer() { return *static_cast<ThreadTimer*>(ThreadTimer::_this()); }
  void Steps(int n, float dt = kStep) {
    for (int i = 0; i < n; ++i) engine->Step(dt);
  }

  std::unique_ptr<eng::Engine> engine;
  eng::GameObject* host = nullptr;
};

int otherFrames = 0;  // frames another sequence on the host ran

struct Frames {
  int count;
  float dt;
  bool paused = false;
};
struct CountCase {
  const char* name;
  std::vector<Frames> frames;
  int32_t seconds;
};

TEST_F(ThreadTimerTest, ActiveSecondsCountOnlyMoreThanAWholeSecondAndAtMostOnePerFrame) {
  // What is left over carries on: the 3 s frame counts one and leaves 2 s, the next small frame
  // counts one and leaves 1 + 1/64, and the one after counts the third.
  const std::vector<CountCase> cases{
      {"63/64 s", {{63, kStep}}, 0},
      {"exactly 1 s is not more than one", {{64, kStep}}, 0},
      {"65/64 s", {{65, kStep}}, 1},
      {"one 1 s frame", {{1, 1.0f}}, 0},
      {"two 1 s frames", {{2, 1.0f}}, 1},
      {"a 3 s frame counts one", {{1, 3.0f}}, 1},
      {"what a 3 s frame left counts on the next frames", {{1, 3.0f}, {2, kStep}}, 3},
      {"a paused minute counts none", {{60 * 64, kStep, true}}, 0},
      {"a paused 3 s frame counts none", {{1, 3.0f, true}}, 0},
      {"after a paused minute counting goes on", {{60 * 64, kStep, true}, {65, kStep}}, 1},
      {"ten minutes", {{600 * 64 + 1, kStep}}, 600},
  };
  for (const CountCase& c : cases) {
    Start();
    for (const Frames& f : c.frames) {
      // Set for each run of frames, false included, so that a paused run does not leave the next
      // one paused.
      ThreadTimer::OnAppPause(f.paused);
      Steps(f.count, f.dt);
    }
    EXPECT_EQ(timer().GetActiveTimeInSecond(0), c.seconds) << c.name;
    EXPECT_EQ(timer().GetActiveTimeInSecond(5), c.seconds + 5) << c.name;
    EXPECT_EQ(timer().m_activeTimeSecond, c.seconds) << c.name << ": asking does not add";
  }
}

TEST_F(ThreadTimerTest, StopEndsTheCountingAndEverySequenceOnTheHost) {
  // The routine outlives this statement, so the lambda captures nothing and takes a reference to a
  // namespace-scope counter; captures would die with the temporary lambda.
  host->StartRoutine("other", [](int& n) -> eng::Routine {
    for (;;) {
      ++n;
      co_await eng::NextFrame{};
    }
  }(otherFrames));
  Steps(2 * 64 + 1);
  EXPECT_EQ(timer().m_activeTimeSecond, 2);
  ThreadTimer::Stop();
  EXPECT_FALSE(host->IsRoutineRunning("IETimer"));
  EXPECT_FALSE(host->IsRoutineRunning("other"));
  const int before = otherFrames;
  Steps(3 * 64);
  EXPECT_EQ(timer().m_activeTimeSecond, 2);
  EXPECT_EQ(otherFrames, before);
}


// A banner slot as the scheduler keeps it.
class BannerSlot : public IBannerTimer {
 public:
  bool _isShowing() const override { return showing; }
  bool _isPause() const override { return paused; }
  int32_t& m_showTime() override { return showTime; }
  void OnTimerFinish() override { ++finished; }
  bool showing = true, paused = false;
  int32_t showTime = 5;
  int finished = 0;
};

TEST_F(ThreadTimerTest, TheBannerCountsDownWhileItShowsUnpausedAndEndsAtMinusOne) {
  BannerSlot banner;
  timer().SetBannerREF(&banner);
  Steps(3 * 64 + 1);
  EXPECT_EQ(banner.showTime, 2);
  banner.paused = true;
  Steps(64);
  banner.paused = false;
  banner.showing = false;
  Steps(64);
  EXPECT_EQ(banner.showTime, 2);
  banner.showing = true;
  // From 5 - 3 = 2, two more counted seconds end at -1 rather than 0, and the finish is told once.
  Steps(2 * 64);
  EXPECT_EQ(banner.showTime, -1);
  EXPECT_EQ(banner.finished, 1);
}

TEST_F(ThreadTimerTest, ABannerClickEndsItAtTheNextCountedSecond) {
  BannerSlot banner;
  timer().SetBannerREF(&banner);
  Steps(64);  // not yet a whole second more
  timer().BannerFinishTimer();
  EXPECT_EQ(banner.showTime, 0);
  // Frame 65 makes it 65/64 s, the first counted second; the click only set the time to 0, and the
  // finish comes here.
  Steps(1);
  EXPECT_EQ(banner.showTime, -1);
  EXPECT_EQ(banner.finished, 1);
}

TEST_F(ThreadTimerTest, TheSdkClockFollowsFrameTimeAndNeverGoesBack) {
  const double start = ThreadTimer::GetClockSeconds();
  Steps(96);
  EXPECT_DOUBLE_EQ(ThreadTimer::GetClockSeconds() - start, 1.5);
  const double before = ThreadTimer::GetClockSeconds();
  // No timer is created after this, yet the clock must go on from its last value by the new
  // engine's frames: 32 / 64 = 0.5 s.
  SdkSingletons::ResetAll();
  engine = std::make_unique<eng::Engine>();  // a newer engine starts its own time at 0
  EXPECT_DOUBLE_EQ(ThreadTimer::GetClockSeconds(), before);
  Steps(32);
  EXPECT_DOUBLE_EQ(ThreadTimer::GetClockSeconds() - before, 0.5);
}

}  // namespace
