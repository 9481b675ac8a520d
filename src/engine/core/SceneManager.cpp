#include "engine/core/SceneManager.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

SceneManager::SceneManager(World& world) : world_(world), previous_(s_current) { s_current = this; }
SceneManager::~SceneManager() { s_current = previous_; }

SceneManager& SceneManager::Current() {
  assert(s_current && "no SceneManager exists");
  return *s_current;
}

void SceneManager::RegisterScene(int buildIndex, Builder builder) { scenes_[buildIndex] = std::move(builder); }

void SceneManager::LoadScene(int buildIndex) { Current().pending_ = buildIndex; }

void SceneManager::LoadSceneNow(int buildIndex) {
  auto it = scenes_.find(buildIndex);
  if (it == scenes_.end()) {
    Log::Error(Log::Cat("no scene with build index ", buildIndex));
    return;
  }
  world_.DestroyUnkept();
  active_ = buildIndex;
  World::BuildScope scope(world_);
  it->second();
}

void SceneManager::ProcessPendingLoad() {
  if (!pending_) return;
  int index = *pending_;
  pending_.reset();
  LoadSceneNow(index);
}

void SceneManager::RegisterTemplate(const std::string& path, Factory factory) {
  templates_[path] = std::move(factory);
}

bool SceneManager::HasTemplate(const std::string& path) const { return templates_.count(path) > 0; }

GameObject* SceneManager::Instantiate(const std::string& path, Vec3 position, GameObject* parent) {
  SceneManager& sm = Current();
  auto it = sm.templates_.find(path);
  if (it == sm.templates_.end()) {
    Log::Error("no template at resource path " + path);
    return nullptr;
  }
  World::BuildScope scope(sm.world_);
  GameObject* root = it->second();
  if (!root) {
    Log::Error("template " + path + " built nothing");
    return nullptr;
  }
  if (parent) root->SetParent(parent, false);
  root->transform().setPosition(position);
  return root;
}

}  // namespace eng
