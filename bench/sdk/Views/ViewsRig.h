#pragma once
// The SDK's views root, created and laid out at 1280x720 in a fresh engine.

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "sdk/SdkSingletons.h"
#include "sdk/UMTD.h"
#include "sdk/Views/TambroViews.h"

struct ViewsRig {
  ViewsRig() {
    SdkSingletons::ResetAll();
    eng::Screen::SetSize(1280, 720);
    engine = std::make_unique<eng::Engine>();
    eng::GameObject::Create("UMTD")->AddComponent<UMTD>();
    TambroViews::Create({});
    engine->Step(1.0f / 60);  // created and initialised
    engine->Step(1.0f / 60);  // first layout
  }
  ~ViewsRig() {
    SdkSingletons::ResetAll();
    engine.reset();
  }
  std::unique_ptr<eng::Engine> engine;
};
