/*
 * Collects steps under a lock and runs them in posting order from Update, on a persistent object
 * that the first Post creates.
 */
#include "sdk/Views/ViewsQueue.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "sdk/SdkSingletons.h"

void ViewsQueue::Post(std::function<void()> step) {
  {
    std::lock_guard<std::mutex> hold(s_lock);
    s_steps.push_back(std::move(step));
  }
  if (s_this) return;
  if (!eng::Engine::HasCurrent()) {
    eng::Log::Error("ViewsQueue: no engine to run the queued step");
    return;
  }
  eng::GameObject* go = eng::GameObject::Create("ViewsQueue");
  eng::GameObject::DontDestroyOnLoad(go);
  s_this = go->AddComponent<ViewsQueue>();
  static bool registered = false;
  SdkSingletons::AddResetOnce(registered, [] {
    std::lock_guard<std::mutex> hold(s_lock);
    s_steps.clear();
  });
}

ViewsQueue::~ViewsQueue() {
  if (s_this == this) s_this = nullptr;
}

void ViewsQueue::Update() {
  std::vector<std::function<void()>> due;
  {
    // The list is taken whole and the lock released before any step runs, so a step may itself
    // call Post without deadlocking on this non-recursive mutex.
    std::lock_guard<std::mutex> hold(s_lock);
    due.swap(s_steps);
  }
  for (auto& step : due)
    if (step) step();
}
