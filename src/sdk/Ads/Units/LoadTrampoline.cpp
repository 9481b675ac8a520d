/*
 * Turns nested failures into a loop: s_depth counts the loads on the stack, and s_draining keeps a
 * load started by a failure from draining too.
 */
#include "sdk/Ads/Units/LoadTrampoline.h"

void LoadTrampoline::Run(const std::function<void()>& load) {
  ++s_depth;
  load();
  --s_depth;
  if (s_draining || s_depth > 0) return;
  s_draining = true;
  while (!s_pending.empty()) {
    std::function<void()> failure = std::move(s_pending.front());
    s_pending.pop_front();
    failure();
  }
  s_draining = false;
}

void LoadTrampoline::Defer(std::function<void()> failure) {
  if (s_depth > 0 || s_draining)
    s_pending.push_back(std::move(failure));
  else
    failure();
}
