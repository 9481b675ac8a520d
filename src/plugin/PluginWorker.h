#pragma once
// One thread of the plug-in. Its tasks run in order of their due time on the
// plug-in's clock (tasks due at the same time in the order posted). The clock
// is set from the frame loop, so a headless run answers after the same game
// time on any machine; only the thread's scheduling varies.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace desktop {

class PluginWorker {
 public:
  PluginWorker();
  ~PluginWorker();
  PluginWorker(const PluginWorker&) = delete;
  PluginWorker& operator=(const PluginWorker&) = delete;

  // Runs `task` on this thread once the clock has advanced `delaySeconds` from now.
  void Post(double delaySeconds, std::function<void()> task);
  void SetNow(double seconds);
  // Blocks until every task due by now has run.
  void WaitIdle();
  // Drops the tasks not yet run and joins the thread; later posts are dropped.
  void Stop();

 private:
  void Run();
  bool HasDueTask() const;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::map<std::pair<double, uint64_t>, std::function<void()>> tasks_;
  uint64_t nextSeq_ = 0;
  double now_ = 0;
  bool running_ = false;  // a task is running outside the lock
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace desktop
