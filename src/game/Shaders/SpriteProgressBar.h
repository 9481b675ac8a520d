#pragma once
// Drives a left-to-right fill on its sprite, tinted; with m_is it shows
// m_value every frame.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "game/Shaders/SpriteMaterial.h"

namespace eng {
class SpriteRenderer;
}

namespace Ostaria::Core {

class SpriteProgressBar : public eng::Component {
 public:
  void Update() override;
  void Init();
  void SetValue(float value);

  eng::Color m_color;
  eng::SpriteRenderer* m_renderer = nullptr;
  float m_value = 0.0f;
  bool m_is = false;

 private:
  std::shared_ptr<SpriteMaterial> material_;
};

}  // namespace Ostaria::Core
