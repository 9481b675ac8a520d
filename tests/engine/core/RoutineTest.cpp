/*
 * Checks the life of coroutine routines: they run at once up to their first wait, then go on as
 * frames pass, until they end, throw, are stopped or lose their host. The coroutines below write
 * events stamped with the frame number, and the tests compare the whole list, so order and timing
 * are checked together. Most tests step the fixture's engine. The HandRunnerTest cases drive a
 * separate RoutineRunner instead, to show that waits follow the runner that resumes them and not
 * the engine's clock.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/LogCapture.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace {

using eng::NextFrame;
using eng::Routine;
using eng::Seconds;

// Records what its routines do, frame by frame.
struct Recorder {
  std::vector<std::string> events;
  // The stamp is the frame in which the event happened: "c" added during frame 1 reads "c@1".
  void Add(const std::string& e) { events.push_back(e + "@" + std::to_string(eng::Time::frameCount())); }
};

// Logs the tag once per frame for the given number of frames, then the end mark one frame later: 2
// frames from frame 1 give c@1, c@2 and c.end@3.
Routine Counter(Recorder& r, std::string tag, int frames) {
  for (int i = 0; i < frames; ++i) {
    r.Add(tag);
    co_await NextFrame{};
  }
  r.Add(tag + ".end");
}

Routine Wait(Recorder& r, float seconds) {
  co_await Seconds{seconds};
  r.Add("waited");
}

// Logs from its destructor, which makes visible the moment a coroutine's locals are destroyed,
// whether it ran to its end or was stopped while waiting.
struct Guard {
  Recorder& r;
  ~Guard() { r.Add("guard"); }
};

Routine Guarded(Recorder& r) {
  Guard g{r};
  co_await Seconds{100};
  r.Add("never");
}

Routine Inner(Recorder& r) {
  Guard g{r};
  r.Add("inner.start");
  co_await NextFrame{};
  co_await NextFrame{};
  r.Add("inner.end");
}

Routine Outer(Recorder& r) {
  r.Add("outer.start");
  co_await Inner(r);
  r.Add("outer.after");
  co_await NextFrame{};
  r.Add("outer.end");
}

// Throws only after a wait, so the exception comes out of a resume during a frame and not out of
// the start call.
Routine Throws(Recorder& r) {
  r.Add("throws.start");
  co_await NextFrame{};
  throw std::runtime_error("boom");
}

class RoutineTest : public test::EngineFixture {
 protected:
  Recorder rec;
  eng::GameObject* host = nullptr;
  void SetUp() override {
    EngineFixture::SetUp();
    host = Make("host");
  }
};

// The first event is there before any further step, so the start itself ran the body up to its
// first wait. The third step finds nothing left to resume, and the finished routine no longer
// counts.
TEST_F(RoutineTest, StartsAtOnceAndResumesOncePerFrame) {
  Step();  // frame 1
  host->StartRoutine("count", Counter(rec, "c", 2));
  EXPECT_EQ(rec.events, (std::vector<std::string>{"c@1"}));
  Steps(3);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"c@1", "c@2", "c.end@3"}));
  EXPECT_FALSE(host->IsRoutineRunning("count"));
  EXPECT_EQ(engine->world().routines().Count(), 0u);
}

TEST_F(RoutineTest, SecondStartRunsASecondCopyAndStopByNameStopsBoth) {
  host->StartRoutine("count", Counter(rec, "a", 10));
  host->StartRoutine("count", Counter(rec, "b", 10));
  host->StartRoutine("other", Counter(rec, "o", 10));
  Step();  // frame 1: both copies were started in frame 0 and resume now
  EXPECT_EQ(engine->world().routines().Count(), 3u);
  host->StopRoutine("count");
  EXPECT_FALSE(host->IsRoutineRunning("count"));
  EXPECT_TRUE(host->IsRoutineRunning("other"));
  rec.events.clear();
  Step();
  EXPECT_EQ(rec.events, (std::vector<std::string>{"o@2"}));
}

// The frame times are exact binary fractions, so their sum reaches 1.0 without rounding error.
TEST_F(RoutineTest, SecondsWaitEndsOnFirstFrameWhoseSummedTimeReachesIt) {
  host->StartRoutine("wait", Wait(rec, 1.0f));
  // Uneven frames: 0.25 + 0.5 = 0.75, + 0.125 = 0.875, + 0.125 = 1.0 reaches it.
  for (float dt : {0.25f, 0.5f, 0.125f}) Step(dt);
  EXPECT_TRUE(rec.events.empty());
  Step(0.125f);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"waited@4"}));
}

// The start falls in frame 1, whose 5 s would already cover the 3 s wait if they counted. Only
// frame 2 with its 4 s ends it.
TEST_F(RoutineTest, OneLongFrameEndsAWaitAndTheStartFrameDoesNotCount) {
  Step(5.0f);  // frame 1, before the start
  host->StartRoutine("wait", Wait(rec, 3.0f));
  EXPECT_TRUE(rec.events.empty());
  Step(4.0f);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"waited@2"}));
}

// The stop happens inside the SetActive call, with no step in between, hence frame 0. Activating
// the parent again does not bring the routine back.
TEST_F(RoutineTest, DeactivatingTheHostOrAParentStopsAndDestroysTheFrame) {
  auto* parent = Make("parent");
  host->SetParent(parent);
  host->StartRoutine("g", Guarded(rec));
  parent->SetActive(false);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"guard@0"}));  // RAII ran at the stop
  EXPECT_FALSE(host->IsRoutineRunning("g"));
  parent->SetActive(true);
  Steps(2);
  EXPECT_EQ(rec.events.size(), 1u);
}

// The body must not run even up to its first wait, or "c@0" would be logged. The warning has to
// name the routine.
TEST_F(RoutineTest, StartOnInactiveObjectDoesNothingAndWarns) {
  test::LogCapture warnings(eng::LogLevel::Warning);
  host->SetActive(false);
  host->StartRoutine("count", Counter(rec, "c", 3));
  EXPECT_TRUE(rec.events.empty());
  EXPECT_EQ(engine->world().routines().Count(), 0u);
  ASSERT_EQ(warnings.lines().size(), 1u);
  EXPECT_NE(warnings.lines()[0].find("count"), std::string::npos);
}

// Both start in frame 0 and "bad" throws in frame 1. "good" still gets its resume in that frame
// and runs to its end, and the error line carries both the routine's name and the exception's
// text.
TEST_F(RoutineTest, ExceptionIsLoggedAndStopsOnlyThatRoutine) {
  test::LogCapture errors;
  host->StartRoutine("bad", Throws(rec));
  host->StartRoutine("good", Counter(rec, "g", 3));
  Steps(3);
  ASSERT_EQ(errors.lines().size(), 1u);
  EXPECT_NE(errors.lines()[0].find("bad"), std::string::npos);
  EXPECT_NE(errors.lines()[0].find("boom"), std::string::npos);
  EXPECT_FALSE(host->IsRoutineRunning("bad"));
  EXPECT_EQ(rec.events, (std::vector<std::string>{"throws.start@0", "g@0", "g@1", "g@2", "g.end@3"}));
}

// Inner starts within Outer's start in frame 0, and its two waits end in frame 2. Its locals are
// destroyed before Outer goes on, so guard comes ahead of outer.after in that same frame.
TEST_F(RoutineTest, AwaitedRoutineRunsInsideAndTheOuterGoesOnInTheSameFrame) {
  host->StartRoutine("outer", Outer(rec));
  Steps(4);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"outer.start@0", "inner.start@0", "inner.end@2", "guard@2",
                                                  "outer.after@2", "outer.end@3"}));
}

// The name belongs to the outer routine, but the inner one is destroyed along with it: its guard
// logs in frame 1, at the stop, and inner.end never follows.
TEST_F(RoutineTest, StoppingTheOuterStopsTheAwaitedOne) {
  host->StartRoutine("outer", Outer(rec));
  Step();
  host->StopRoutine("outer");
  EXPECT_EQ(rec.events.back(), "guard@1");
  Steps(3);
  EXPECT_EQ(rec.events.back(), "guard@1");
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndResumesInStartOrder) {
  struct Self : eng::Component {
    Recorder* r = nullptr;
    Routine Run(std::string tag) {
      r->Add(tag);
      co_await NextFrame{};
      r->Add(tag);
      // The body runs on to its next co_await and is not resumed from there, so only "second" logs
      // its after-stop line.
      if (tag == "first") StopRoutine("first");  // deferred while it runs
      co_await NextFrame{};
      r->Add(tag + ".after-stop");
    }
  };
  auto* c = host->AddComponent<Self>();
  c->r = &rec;
  c->StartRoutine("first", c->Run("first"));
  c->StartRoutine("second", c->Run("second"));
  Steps(3);
  EXPECT_EQ(rec.events,
            (std::vector<std::string>{"first@0", "second@0", "first@1", "second@1", "second.after-stop@2"}));
}

// Destroy leaves the suspended routine alone at first. Its guard logs during the next step, and by
// then Find no longer returns the host.
TEST_F(RoutineTest, DestroyingTheHostStopsItsRoutinesAtTheEndOfTheFrame) {
  host->StartRoutine("g", Guarded(rec));
  eng::GameObject::Destroy(host);
  EXPECT_TRUE(rec.events.empty());
  Step();
  EXPECT_EQ(rec.events, (std::vector<std::string>{"guard@1"}));
  EXPECT_EQ(eng::GameObject::Find("host"), nullptr);
}

// A runner stepped by hand, apart from the engine's: its waits follow its own
// frames and frame times, whatever the engine's clock says.
class HandRunnerTest : public RoutineTest {
 protected:
  std::vector<int64_t> frames;  // the runner's frame at each resume
  // Declared after frames and so destroyed before it: the routines held here keep a reference to
  // that vector.
  eng::RoutineRunner runner;
  void Frame(int64_t frame, float dt) {
    runner.BeginFrame(frame, dt);
    runner.Tick();
  }
};

Routine MarkFrames(const eng::RoutineRunner& runner, std::vector<int64_t>& out, int frames) {
  for (int i = 0; i < frames; ++i) {
    out.push_back(runner.frame());
    co_await NextFrame{};
  }
}

Routine WaitThenMark(const eng::RoutineRunner& runner, std::vector<int64_t>& out, float seconds) {
  co_await Seconds{seconds};
  out.push_back(runner.frame());
}

// Awaiting FrameTime yields a value without giving up the frame. Only NextFrame does that, so one
// value is stored per frame.
Routine MarkFrameTimes(std::vector<float>& out, int frames) {
  for (int i = 0; i < frames; ++i) {
    out.push_back(co_await eng::FrameTime{});
    co_await NextFrame{};
  }
}

TEST_F(HandRunnerTest, NextFrameCountsTheRunnersFramesNotTheEngines) {
  Step(2.0f);  // the engine is in frame 1
  runner.BeginFrame(10, 0.1f);
  runner.Start(host, "marks", MarkFrames(runner, frames, 3));
  runner.Tick();  // still frame 10: a wait begun in a frame ends on a later one
  EXPECT_EQ(frames, (std::vector<int64_t>{10}));
  Frame(11, 0.1f);
  Frame(12, 0.1f);
  EXPECT_EQ(frames, (std::vector<int64_t>{10, 11, 12}));
}

// Frame 1 lasts 4 s but is the start frame, so it does not count. Frames 2 to 5 add 4 x 0.25 =
// 1.0, which ends the wait in frame 5.
TEST_F(HandRunnerTest, SecondsSumTheRunnersFrameTimesFromTheFrameAfterTheStart) {
  Step(5.0f);  // one long engine frame the wait must not see
  runner.BeginFrame(1, 4.0f);
  runner.Start(host, "wait", WaitThenMark(runner, frames, 1.0f));
  runner.Tick();
  for (int64_t f = 2; f <= 4; ++f) Frame(f, 0.25f);
  EXPECT_TRUE(frames.empty());
  Frame(5, 0.25f);
  EXPECT_EQ(frames, (std::vector<int64_t>{5}));
}

TEST_F(HandRunnerTest, FrameTimeIsTheRunnersFrameTimeOfTheFrameInProgress) {
  Step(2.0f);
  std::vector<float> times;
  runner.BeginFrame(1, 0.5f);
  runner.Start(host, "times", MarkFrameTimes(times, 3));
  Frame(2, 0.25f);
  Frame(3, 0.125f);
  EXPECT_EQ(times, (std::vector<float>{0.5f, 0.25f, 0.125f}));
}

}  // namespace
