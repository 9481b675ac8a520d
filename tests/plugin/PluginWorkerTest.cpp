/*
 * Checks that tasks run on the worker's own thread, and only once the clock set by SetNow has
 * reached their time. WaitIdle comes before the results are read, as SetNow alone does not say
 * that the tasks have finished.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "plugin/PluginWorker.h"

namespace {

class PluginWorkerTest : public ::testing::Test {
 protected:
  std::function<void()> Record(std::string name) {
    // The name is captured by value, because the task runs after Record has returned.
    return [this, name] {
      std::lock_guard lock(mutex);
      ran.push_back(name);
      threads.push_back(std::this_thread::get_id());
    };
  }
  std::vector<std::string> Ran() {
    std::lock_guard lock(mutex);
    return ran;
  }

  desktop::PluginWorker worker;
  std::mutex mutex;
  std::vector<std::string> ran;
  std::vector<std::thread::id> threads;
};

TEST_F(PluginWorkerTest, TasksRunWhenTheClockReachesThemInDueOrderThenPostOrder) {
  // Posted first but due last, so post order alone would fail; it only decides between the two
  // tasks due at 0.2.
  worker.Post(0.5, Record("late"));
  worker.Post(0.2, Record("early-1"));
  worker.Post(0.2, Record("early-2"));
  worker.SetNow(0.1);
  worker.WaitIdle();
  EXPECT_TRUE(Ran().empty());
  worker.SetNow(0.2);
  worker.WaitIdle();
  EXPECT_EQ(Ran(), (std::vector<std::string>{"early-1", "early-2"}));
  worker.SetNow(10);
  worker.WaitIdle();
  EXPECT_EQ(Ran(), (std::vector<std::string>{"early-1", "early-2", "late"}));
  for (auto id : threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST_F(PluginWorkerTest, ATaskMayPostTheNextOne) {
  // The inner Post is made from a running task, so the worker must accept it then, and WaitIdle
  // must wait for it too.
  worker.Post(0, [this] { worker.Post(0, Record("second")); });
  worker.WaitIdle();
  EXPECT_EQ(Ran(), std::vector<std::string>{"second"});
}

TEST_F(PluginWorkerTest, StopDropsWhatIsNotDueAndLaterPosts) {
  worker.Post(1, Record("never"));
  worker.Stop();
  worker.Post(0, Record("after"));
  worker.SetNow(5);
  worker.WaitIdle();  // returns at once: the thread has ended
  EXPECT_TRUE(Ran().empty());
}

}  // namespace
