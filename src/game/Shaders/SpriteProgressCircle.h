#pragma once
// Drives a radial fill on its sprite: a value of 1 shows the whole circle, 0 none.

#include <memory>

#include "engine/core/Component.h"
#include "game/Shaders/SpriteMaterial.h"

namespace eng {
class SpriteRenderer;
}

namespace Ravotti::Common::SpriteShader {

class SpriteProgressCircle : public eng::Component {
 public:
  void Init();
  void SetValue(float _value);

  std::shared_ptr<SpriteMaterial> m_material;
  eng::SpriteRenderer* rend = nullptr;
};

}  // namespace Ravotti::Common::SpriteShader
