#pragma once
// Load failures that happen inside a load (a refusal, a rule without a
// creative, a loader that answers at once) would otherwise recurse: failure →
// the scheduler's next rule → load → failure, as deep as the queue is long.
// Inside a load they wait here, and the outermost load runs them one after
// another in the order they came, which is the order the recursion had.

#include <deque>
#include <functional>

class LoadTrampoline {
 public:
  // Runs a load; failures deferred during it, and those their handling defers, run before it returns.
  static void Run(const std::function<void()>& load);
  // Inside a load: queued for the outermost one; otherwise at once.
  static void Defer(std::function<void()> failure);

 private:
  static inline int s_depth = 0;
  static inline bool s_draining = false;
  static inline std::deque<std::function<void()>> s_pending;
};
