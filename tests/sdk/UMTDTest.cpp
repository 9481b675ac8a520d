/*
 * Tests UMTD, the queue that brings work from any thread to the main thread, where the engine's
 * frame runs it. Enqueue only stores an action; Step() makes the dispatcher component drain the
 * queue. The tests fix the order of items, what happens to items queued during a drain, and the
 * behaviour with no dispatcher or with two. They also cover actions that throw, futures and queued
 * coroutines.
 */
#include "sdk/UMTD.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/LogCapture.h"
#include "sdk/SdkFixture.h"

namespace {

// A headless engine with the dispatcher on an object of its own.
class UMTDTest : public test::SdkFixture {
 protected:
  void SetUp() override {
    SdkFixture::SetUp();
    engine = std::make_unique<eng::Engine>();
    dispatcherObject = eng::GameObject::Create("UMTD");
    dispatcher = dispatcherObject->AddComponent<UMTD>();
  }
  void TearDown() override {
    engine.reset();
    SdkFixture::TearDown();
  }
  void Step() { engine->Step(1.0f / 60); }
  // An action that records `name` in ran.
  UMTD::Action Record(std::string name) {
    // The name is copied into the action, as the action runs long after this call has returned.
    return [this, name = std::move(name)] { ran.push_back(name); };
  }

  std::unique_ptr<eng::Engine> engine;
  eng::GameObject* dispatcherObject = nullptr;
  UMTD* dispatcher = nullptr;
  std::vector<std::string> ran;  // main thread only
};

TEST_F(UMTDTest, ItemsRunInTheNextFrameInTheOrderOfQueuing) {
  UMTD::Enqueue(Record("a"));
  UMTD::Enqueue(Record("b"));
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(UMTD::Pending(), 2u);
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(UMTD::Pending(), 0u);
  // A second frame shows that items which have run are not run again.
  Step();
  EXPECT_EQ(ran.size(), 2u);
}

TEST_F(UMTDTest, AnItemQueuedOnTheMainThreadDuringTheDrainRunsInItAfterTheItemsTaken) {
  UMTD::Enqueue([this] {
    ran.push_back("first");
    // Goes behind "second", which is already waiting, and its own nested item goes behind that,
    // all in the same Step().
    UMTD::Enqueue([this] {
      ran.push_back("nested");
      UMTD::Enqueue(Record("nested twice"));
    });
  });
  UMTD::Enqueue(Record("second"));
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "nested", "nested twice"}));
}

// The worker's item is queued (and the worker joined) while the main thread is inside an item: a drain that
// held the lock while running items would deadlock here.
TEST_F(UMTDTest, AnItemQueuedFromAnotherThreadDuringTheDrainRunsInTheNextDrain) {
  UMTD::Enqueue([this] {
    ran.push_back("main");
    std::thread worker([this] { UMTD::Enqueue(Record("worker")); });
    // The join makes sure that the worker's item is queued before "main again". That one still
    // runs first, so the drain takes in what the main thread adds and leaves other threads' items
    // for the next frame.
    worker.join();
    UMTD::Enqueue(Record("main again"));
  });
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"main", "main again"}));
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"main", "main again", "worker"}));
}

// Four threads queue at once while the main thread drains frame after frame; each item queues one more from
// the main thread, so drains also grow while they run.
TEST_F(UMTDTest, FourThreadsAtOnceKeepTheirOrderAndLoseNothing) {
  constexpr int kThreads = 4, kItems = 3000;
  std::vector<std::vector<int>> seen(kThreads);  // main thread only
  std::vector<int> followUps(kThreads, 0);
  const std::thread::id mainThread = std::this_thread::get_id();
  std::atomic<int> offMain{0}, started{0}, finished{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      // Each thread waits until all four have started, so that their queuing overlaps.
      ++started;
      while (started.load() < kThreads) std::this_thread::yield();
      for (int i = 0; i < kItems; ++i)
        UMTD::Enqueue([&, t, i] {
          if (std::this_thread::get_id() != mainThread) ++offMain;
          seen[t].push_back(i);
          // The count is a plain int because this action, too, runs on the main thread. `t` is
          // captured by value since the thread's own copy may be gone by then.
          UMTD::Enqueue([&, t] { ++followUps[t]; });
        });
      ++finished;
    });
  int frames = 0;
  // The finished count is read before Pending(): a thread raises it after its last Enqueue, so
  // once all four are counted an empty queue means that no thread will add more.
  while (finished.load() < kThreads || UMTD::Pending() > 0) {
    Step();
    ++frames;
  }
  for (std::thread& th : threads) th.join();
  Step();
  EXPECT_EQ(offMain.load(), 0);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), size_t(kItems)) << "thread " << t;
    // The numbers of each thread must come as 0, 1, 2 and so on. The order between threads is left
    // open.
    for (int i = 0; i < kItems; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    EXPECT_EQ(followUps[t], kItems);
  }
  EXPECT_GT(frames, 0);
}

TEST_F(UMTDTest, WithoutADispatcherItemsWaitWithOneLogLineAndRunOnceOneIsAdded) {
  eng::GameObject::Destroy(dispatcherObject);
  // This frame runs before the capture starts, so nothing logged during it is counted below.
  Step();
  test::LogCapture errors;
  EXPECT_FALSE(UMTD::Exists());
  UMTD::Enqueue(Record("a"));
  std::thread worker([this] { UMTD::Enqueue(Record("b")); });
  worker.join();
  EXPECT_EQ(UMTD::Instance(), nullptr);
  Step();
  EXPECT_TRUE(ran.empty());
  // Two Enqueue calls, Exists(), Instance() and a frame without a dispatcher together give one
  // line, not one for each.
  EXPECT_EQ(errors.lines().size(), 1u) << errors.text();
  EXPECT_EQ(errors.Count("dispatcher object is missing"), 1);

  UMTD* again = eng::GameObject::Create("UMTD again")->AddComponent<UMTD>();
  // The waiting items belong to no particular dispatcher: the new one runs both, in the order they
  // were queued.
  Step();
  EXPECT_EQ(UMTD::Instance(), again);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
}

TEST_F(UMTDTest, OnlyTheFirstDispatcherDrainsAndItsDestructionClearsTheInstance) {
  eng::GameObject* second = eng::GameObject::Create("second");
  second->AddComponent<UMTD>();
  UMTD::Enqueue(Record("a"));
  Step();
  EXPECT_EQ(UMTD::Instance(), dispatcher);
  EXPECT_EQ(ran, (std::vector<std::string>{"a"}));  // once, not once per dispatcher
  eng::GameObject::Destroy(dispatcherObject);
  Step();
  test::LogCapture errors;
  // The second dispatcher still exists but does not take the first one's place.
  EXPECT_FALSE(UMTD::Exists());
  EXPECT_EQ(UMTD::Instance(), nullptr);
  EXPECT_EQ(errors.Count("dispatcher object is missing"), 1);
}

TEST_F(UMTDTest, AnItemThatThrowsIsLoggedAndTheDrainGoesOn) {
  test::LogCapture errors;
  UMTD::Enqueue([] { throw std::runtime_error("bad callback"); });
  UMTD::Enqueue(Record("after"));
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"after"}));
  EXPECT_EQ(errors.Count("bad callback"), 1) << errors.text();
}

// The future carries the error as text: empty when the action succeeded, otherwise the exception's
// message.
TEST_F(UMTDTest, EnqueueAsyncCompletesWhenTheActionHasRunWithItsError) {
  std::future<std::string> ok = UMTD::EnqueueAsync(Record("ok"));
  std::future<std::string> failed = UMTD::EnqueueAsync([] { throw std::runtime_error("no id"); });
  // Polls without waiting. Calling get() here would block for good, because the Step() that runs
  // the action comes from this same thread.
  EXPECT_EQ(ok.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  Step();
  ASSERT_EQ(ok.wait_for(std::chrono::seconds(0)), std::future_status::ready);
  EXPECT_EQ(ok.get(), "");
  EXPECT_EQ(failed.get(), "no id");
  EXPECT_EQ(ran, (std::vector<std::string>{"ok"}));
}

// Adds one entry per frame and then waits for the next. The vector is held by reference across
// frames, so it must outlive the routine; the fixture's `ran` does.
eng::Routine CountFrames(std::vector<std::string>& ran) {
  for (int i = 0; i < 3; ++i) {
    ran.push_back("frame " + std::to_string(i));
    co_await eng::NextFrame{};
  }
}

TEST_F(UMTDTest, AQueuedSequenceRunsOnTheDispatchersObject) {
  std::thread worker([this] { UMTD::Enqueue(CountFrames(ran)); });
  worker.join();
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"frame 0"}));
  // The sequence runs as a routine of the dispatcher's object under this fixed name, and after one
  // frame it is waiting at its first co_await.
  EXPECT_TRUE(dispatcherObject->IsRoutineRunning("UMTD.Enqueue"));
  Step();
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"frame 0", "frame 1", "frame 2"}));
}

}  // namespace
