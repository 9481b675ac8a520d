#include "app/Scenes.h"

#include "app/GameScene/Build.h"
#include "app/GameScene/Preloader.h"
#include "engine/automation/EventTrace.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderDemo.h"

namespace app {

void RegisterScenes(eng::Engine& engine, const Options&) {
  engine.scenes().RegisterScene(kPreloaderScene, [] {
    eng::EventTrace::Emit("scene", {{"load", kPreloaderScene}});
    eng::GameObject::Create("Preloader")->AddComponent<Preloader>(kGameScene);
  });
  engine.scenes().RegisterScene(kGameScene, [] {
    eng::EventTrace::Emit("scene", {{"load", kGameScene}});
    scene::BuildGameScene();
  });
  engine.scenes().RegisterScene(kDemoScene, [] { eng::RenderDemo::Build(); });
}

}  // namespace app
