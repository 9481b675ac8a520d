#include "app/Scenes.h"

#include "engine/automation/EventTrace.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderDemo.h"

namespace app {
namespace {

// Until the SDK's preloader exists the preloader scene only hands over to the game scene.
class SceneHandOver : public eng::Component {
 public:
  void Update() override { eng::SceneManager::LoadScene(kGameScene); }
};

}  // namespace

void RegisterScenes(eng::Engine& engine, const Options&) {
  engine.scenes().RegisterScene(kPreloaderScene, [] {
    eng::EventTrace::Emit("scene", {{"load", kPreloaderScene}});
    eng::GameObject::Create("Preloader")->AddComponent<SceneHandOver>();
  });
  engine.scenes().RegisterScene(kGameScene, [] {
    eng::EventTrace::Emit("scene", {{"load", kGameScene}});
    eng::GameObject::Create("Game");
  });
  engine.scenes().RegisterScene(kDemoScene, [] { eng::RenderDemo::Build(); });
}

}  // namespace app
