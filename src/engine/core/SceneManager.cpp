/*
 * Maps build indices to builder functions and swaps scenes by clearing unkept objects and running
 * a builder. A deferred request sits in pending_ until ProcessPendingLoad passes it to
 * LoadSceneNow.
 */
#include "engine/core/SceneManager.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

SceneManager::SceneManager(World& world) : world_(world) {}
SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Current() {
  SceneManager* sm = Instances<SceneManager>::Newest();
  assert(sm && "no SceneManager exists");
  return *sm;
}

void SceneManager::RegisterScene(int buildIndex, Builder builder) { scenes_[buildIndex] = std::move(builder); }

// One slot holds the request, so a second call in the same frame replaces the first.
void SceneManager::LoadScene(int buildIndex) { Current().pending_ = buildIndex; }

void SceneManager::LoadSceneNow(int buildIndex) {
  auto it = scenes_.find(buildIndex);
  // An unknown index returns before anything is destroyed, so the running scene stays intact.
  if (it == scenes_.end()) {
    Log::Error(Log::Cat("no scene with build index ", buildIndex));
    return;
  }
  world_.DestroyUnkept();
  active_ = buildIndex;
  // Closes when this function returns, after the builder, so Awake calls already see the new
  // active_.
  World::BuildScope scope(world_);
  it->second();
}

void SceneManager::ProcessPendingLoad() {
  if (!pending_) return;
  int index = *pending_;
  // Emptied before the load, so a LoadScene call made by the builder or an Awake survives for the
  // next pass.
  pending_.reset();
  LoadSceneNow(index);
}

}  // namespace eng
