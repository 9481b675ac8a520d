/*
 * Drives the game one frame at a time, in an order that the other systems rely on. Step advances
 * the clock before anything else runs, so hooks, components and routines all see the new frame
 * number and time. It does not look at the pause or quit flags; the caller acts on those.
 */
#include "engine/core/Engine.h"

#include <cassert>

#include "engine/net/HttpClient.h"

namespace eng {

Engine::Engine() = default;
Engine::~Engine() = default;

Engine& Engine::Current() {
  // The engine created last wins. Check HasCurrent first where there may be none.
  Engine* e = Instances<Engine>::Newest();
  assert(e && "no Engine exists");
  return *e;
}

void Engine::Step(float delta) {
  ++frame_;
  time_ += delta;
  delta_ = delta;
  world_.routines().BeginFrame(frame_, delta);
  // Answers arrive with the frame's input, so components and routines see them this frame.
  HttpClient::Shared().Poll();
  RunHooks(FramePhase::Input);
  world_.UpdateComponents();
  world_.routines().Tick();
  RunHooks(FramePhase::AfterRoutines);
  RunHooks(FramePhase::Draw);
  world_.EndOfFrame();
  scenes_.ProcessPendingLoad();
  // Runs after destroys and a pending scene load, so these hooks see the world as the next frame
  // will find it.
  RunHooks(FramePhase::EndOfFrame);
}

void Engine::SetPaused(bool paused) {
  if (paused == paused_) return;
  // Set before the components are told, so paused() already gives them the new state.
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
      // Called through a copy: a hook that adds or removes hooks may move or destroy the stored
      // one while it runs.
      Hook h = hooks_[i].hook;
      h();
    }
}

}  // namespace eng
