/*
 * Gives the engine one builder function for each scene index.
 */
#include "app/Scenes.h"

#include "app/GameScene/Build.h"
#include "engine/automation/EventTrace.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderDemo.h"
#include "sdk/TambroPreloader.h"

namespace app {

// Two different numbers would still compile but load the wrong scene, so a mismatch stops the
// build.
static_assert(kGameScene == TambroPreloader::kGameScene, "the SDK preloader loads the game by its build index");

void RegisterScenes(eng::Engine& engine, const Options&) {
  // The load event is emitted before anything is built, so events from the new objects follow it.
  engine.scenes().RegisterScene(kPreloaderScene, [] {
    eng::EventTrace::Emit("scene", {{"load", kPreloaderScene}});
    eng::GameObject::Create("Preloader")->AddComponent<TambroPreloader>();
  });
  engine.scenes().RegisterScene(kGameScene, [] {
    eng::EventTrace::Emit("scene", {{"load", kGameScene}});
    scene::BuildGameScene();
  });
  engine.scenes().RegisterScene(kDemoScene, [] { eng::RenderDemo::Build(); });
}

}  // namespace app
