#include "engine/core/Engine.h"

#include <cassert>

#include "engine/core/Time.h"

namespace eng {

Engine::Engine() : previous_(s_current) {
  s_current = this;
  Time::Reset();
}

Engine::~Engine() { s_current = previous_; }

Engine& Engine::Current() {
  assert(s_current && "no Engine exists");
  return *s_current;
}

void Engine::Step(float delta) {
  Time::BeginFrame(delta);
  RunHooks(FramePhase::Input);
  world_.UpdateComponents();
  world_.routines().Tick(Time::frameCount(), delta);
  RunHooks(FramePhase::AfterRoutines);
  RunHooks(FramePhase::Draw);
  world_.EndOfFrame();
  scenes_.ProcessPendingLoad();
  RunHooks(FramePhase::EndOfFrame);
}

void Engine::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  world_.SendApplicationPause(paused);
}

int Engine::AddHook(FramePhase phase, Hook hook) {
  hooks_.push_back({nextHook_, phase, std::move(hook)});
  return nextHook_++;
}

void Engine::RemoveHook(int id) {
  std::erase_if(hooks_, [id](const HookEntry& h) { return h.id == id; });
}

void Engine::RunHooks(FramePhase phase) {
  // Index loop: a hook may add hooks.
  for (size_t i = 0; i < hooks_.size(); ++i)
    if (hooks_[i].phase == phase) {
      Hook h = hooks_[i].hook;
      h();
    }
}

}  // namespace eng
