/*
 * Runs chains of awaiting coroutines, one RoutineState per started routine. `top` is the outermost
 * frame, which owns the chain, and `leaf` is the innermost one, which is what gets resumed.
 * Awaiters record in that state what the chain waits for, and Tick reads it back on later frames.
 * BeginFrame has to come before Tick, because a wait ends only once the frame number has moved
 * past the one it began on.
 */
#include "engine/core/Routine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  RoutineState* s = parent.promise().state;
  h_.promise().state = s;
  h_.promise().parent = parent;
  // The runner now resumes the awaited routine directly; returning its handle starts it at once,
  // within the same resume call.
  if (s) s->leaf = h_;
  return h_;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  RoutineState* s = p.state;
  // A stopped chain must not continue into its parent, so control goes back to Resume, which then
  // kills the whole chain.
  if (p.parent && s && !s->stopped) {
    s->leaf = p.parent;
    return p.parent;  // the awaiting routine goes on in the same frame
  }
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  Log::Error(Log::Cat("routine ", state ? state->name : std::string("?"), " stopped by an exception: ", what));
  // Stops the entire chain, not just the routine that threw: an awaiting parent neither resumes
  // nor sees the exception.
  if (state) state->stopped = true;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  if (RoutineState* s = h.promise().state) {
    s->wait = RoutineState::Wait::Frame;
    s->waitFrame = s->runner->frame();
  }
}

void Seconds::await_suspend(Routine::Handle h) const noexcept {
  if (RoutineState* s = h.promise().state) {
    s->wait = RoutineState::Wait::Seconds;
    s->waitSeconds = seconds;
    s->waited = 0;
    s->waitFrame = s->runner->frame();
  }
}

bool FrameTime::await_suspend(Routine::Handle h) noexcept {
  if (RoutineState* s = h.promise().state) delta = s->runner->delta();
  // False means the coroutine does not stay suspended, so it goes on immediately with `delta`
  // filled in.
  return false;
}

RoutineRunner::~RoutineRunner() { Clear(); }

void RoutineRunner::Start(GameObject* host, std::string name, Routine routine) {
  if (!routine.valid()) return;
  if (!host || !host->activeInHierarchy()) {
    Log::Warning(Log::Cat("routine ", name, " not started: its object ", host ? host->name() : std::string("(none)"),
                          " is inactive"));
    return;  // `routine` destroys the unstarted frame
  }
  auto s = std::make_unique<RoutineState>();
  s->top = routine.release();
  s->leaf = s->top;
  s->runner = this;
  s->host = host;
  s->name = std::move(name);
  // Must be set before the first resume, since the awaiters reach the runner through this pointer.
  s->top.promise().state = s.get();
  RoutineState& ref = *s;
  states_.push_back(std::move(s));
  Resume(ref);
}

void RoutineRunner::Resume(RoutineState& s) {
  s.wait = RoutineState::Wait::None;
  s.running = true;
  s.leaf.resume();
  s.running = false;
  if (s.stopped || s.top.done()) Kill(s);
}

void RoutineRunner::Kill(RoutineState& s) {
  s.stopped = true;
  // A routine that stops itself is still executing, and its frame cannot be destroyed under it;
  // Resume calls Kill again once control returns.
  if (s.running || s.dead) return;
  // Set before destroy() so that a destructor in the frame that stops this routine again finds it
  // dead and does not destroy it twice.
  s.dead = true;
  // Destroying the outermost frame destroys the awaited ones it holds.
  Routine::Handle top = s.top;
  s.top = {};
  s.leaf = {};
  top.destroy();
}

void RoutineRunner::Stop(GameObject* host, const std::string& name) {
  // Indexed because destroying a frame can run code that starts routines and so reallocates the
  // vector.
  for (size_t i = 0; i < states_.size(); ++i) {
    RoutineState& s = *states_[i];
    if (!s.dead && s.host == host && s.name == name) Kill(s);
  }
}

void RoutineRunner::StopAll(GameObject* host) {
  for (size_t i = 0; i < states_.size(); ++i) {
    RoutineState& s = *states_[i];
    if (!s.dead && s.host == host) Kill(s);
  }
}

bool RoutineRunner::IsRunning(const GameObject* host, const std::string& name) const {
  for (auto& s : states_)
    if (!s->dead && !s->stopped && s->host == host && s->name == name) return true;
  return false;
}

// Includes a routine that was stopped while running until its frame is destroyed, whereas
// IsRunning already reports false for it.
size_t RoutineRunner::Count() const {
  size_t n = 0;
  for (auto& s : states_) n += !s->dead;
  return n;
}

void RoutineRunner::BeginFrame(int64_t frame, float delta) {
  frame_ = frame;
  delta_ = delta;
}

void RoutineRunner::Tick() {
  ++ticking_;
  // Routines started during the tick run their first part at once and wait for a later frame.
  size_t n = states_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState& s = *states_[i];
    // A wait begun on frame 5 is skipped while frame_ is 5 and is first considered on frame 6.
    if (s.dead || s.stopped || s.waitFrame >= frame_) continue;
    switch (s.wait) {
      case RoutineState::Wait::Frame:
        Resume(s);
        break;
      case RoutineState::Wait::Seconds:
        // Seconds{1} begun on frame 10 with steps of 0.25 adds up over frames 11 to 14 and resumes
        // on 14.
        s.waited += delta_;
        if (s.waited >= s.waitSeconds) Resume(s);
        break;
      case RoutineState::Wait::None:
        break;
    }
  }
  --ticking_;
  // Stopped entries are removed only here, so no loop over them is ever invalidated.
  if (!ticking_) Compact();
}

void RoutineRunner::Compact() {
  std::erase_if(states_, [](const std::unique_ptr<RoutineState>& s) { return s->dead; });
}

void RoutineRunner::Clear() {
  for (size_t i = 0; i < states_.size(); ++i) {
    RoutineState& s = *states_[i];
    s.running = false;
    Kill(s);
  }
  states_.clear();
}

}  // namespace eng
