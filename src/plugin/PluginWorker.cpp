/*
 * Keeps posted tasks in a map sorted by due time and runs them one by one on its own thread. Post
 * and SetNow wake Run, which sleeps until the first entry is due; WaitIdle sleeps until none is
 * due or running. Stop ends both waits.
 */
#include "plugin/PluginWorker.h"

namespace desktop {

// thread_ is declared last, so the members Run uses exist before it starts.
PluginWorker::PluginWorker() : thread_([this] { Run(); }) {}

PluginWorker::~PluginWorker() { Stop(); }

void PluginWorker::Post(double delaySeconds, std::function<void()> task) {
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  // The sequence number breaks ties: at clock 2, two posts with delay 0.5 both get 2.5 and keep
  // their order.
  tasks_.emplace(std::make_pair(now_ + delaySeconds, nextSeq_++), std::move(task));
  wake_.notify_one();
}

void PluginWorker::SetNow(double seconds) {
  std::lock_guard lock(mutex_);
  now_ = seconds;
  wake_.notify_one();
}

bool PluginWorker::HasDueTask() const { return !tasks_.empty() && tasks_.begin()->first.first <= now_; }

void PluginWorker::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return stopping_ || (!running_ && !HasDueTask()); });
}

void PluginWorker::Stop() {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
    tasks_.clear();
    wake_.notify_one();
  }
  thread_.join();
  idle_.notify_all();
}

void PluginWorker::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || HasDueTask(); });
    if (stopping_) return;
    std::function<void()> task = std::move(tasks_.begin()->second);
    tasks_.erase(tasks_.begin());
    // The entry has left the map, so this flag alone holds WaitIdle back.
    running_ = true;
    lock.unlock();
    task();          // outside the lock: a task may post the next one
    task = nullptr;  // and what it holds goes outside it too
    lock.lock();
    running_ = false;
    if (!HasDueTask()) idle_.notify_all();
  }
}

}  // namespace desktop
