/*
 * Turns a shown share into hidden degrees for a SpriteMaterial; Init must come first, or SetValue
 * does nothing.
 */
#include "game/Shaders/SpriteProgressCircle.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Ravotti::Common::SpriteShader {

void SpriteProgressCircle::Init() {
  rend = gameObject().GetComponent<eng::SpriteRenderer>();
  m_material = std::make_shared<SpriteMaterial>(rend);
  m_material->SetShader(SpriteMaterial::kRadialFill);
}

void SpriteProgressCircle::SetValue(float _value) {
  // A value of 0.75 hides 90 degrees.
  if (m_material) m_material->SetFloat("_Arc2", (1.0f - _value) * 360.0f);
}

}  // namespace Ravotti::Common::SpriteShader
