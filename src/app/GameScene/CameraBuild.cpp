// The game camera: orthographic, 2 units high, looking along +z.

#include "app/GameScene/Build.h"
#include "engine/render/Camera.h"

namespace scene {

void BuildCamera(const Json& game) {
  const Json& data = game.value("camera", Json::object());
  eng::GameObject* go = eng::GameObject::Create("Main Camera");
  go->transform().setPosition(V3(data, "pos", {0, 0, -10}));
  auto* camera = go->AddComponent<eng::Camera>();
  camera->depth = 0;
  const Json& bg = Array(data, "background");
  // With fewer than three entries, or a non-number among the first three, the camera keeps the
  // background it was created with. Entries past the third are ignored, and alpha is fixed at 1.
  if (bg.size() >= 3 && bg[0].is_number() && bg[1].is_number() && bg[2].is_number())
    camera->background = {bg[0].get<float>(), bg[1].get<float>(), bg[2].get<float>(), 1};
}

}  // namespace scene
