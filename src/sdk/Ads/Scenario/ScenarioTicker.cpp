/*
 * Puts one component on an object that outlives scene changes and runs the schedulers' due work
 * from its frame update.
 */
#include "sdk/Ads/Scenario/ScenarioTicker.h"

#include "engine/core/GameObject.h"
#include "sdk/Ads/Scenario/Scenario.h"
#include "sdk/SdkSingletons.h"

namespace {
bool created = false;
bool registered = false;
}  // namespace

void ScenarioTicker::Ensure() {
  if (created) return;
  created = true;
  // A reset clears the flag, so the next Ensure makes a new host.
  SdkSingletons::AddResetOnce(registered, [] { created = false; });
  eng::GameObject* host = eng::GameObject::Create("Schedulers");
  eng::GameObject::DontDestroyOnLoad(host);
  host->AddComponent<ScenarioTicker>();
}

void ScenarioTicker::Update() { Scenario::TickAll(); }
