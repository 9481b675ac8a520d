#pragma once
// Hands the views' work to the next frame on the main thread: the root's
// creation and every orientation report only queue a step, as they may come
// from the plug-in's threads. This is the one place that stands in for the
// SDK's main-thread queue until it exists; Post and the per-frame drain are
// all the views use of it.

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Component.h"

class ViewsQueue : public eng::Component {
 public:
  // Any thread; the first post builds the queue's object, so it must come from the main thread.
  static void Post(std::function<void()> step);
  ~ViewsQueue() override;
  // Runs what was posted before this frame, in order; steps posted meanwhile wait for the next frame.
  void Update() override;

 private:
  static inline ViewsQueue* s_this = nullptr;
  static inline std::mutex s_lock;
  static inline std::vector<std::function<void()>> s_steps;
};
