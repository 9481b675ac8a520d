/*
 * Passes fill values to a SpriteMaterial that Init builds on the object's renderer; before Init,
 * SetValue does nothing.
 */
#include "game/Shaders/SpriteProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Ostaria::Core {

void SpriteProgressBar::Init() {
  m_renderer = gameObject().GetComponent<eng::SpriteRenderer>();
  material_ = std::make_shared<SpriteMaterial>(m_renderer);
  material_->SetShader(SpriteMaterial::kProgressBar);
  // The tint is handed over once, so later changes of m_color don't show.
  material_->SetColor("_Color", m_color);
}

void SpriteProgressBar::SetValue(float value) {
  if (material_) material_->SetFloat("_Progress", value);
}

void SpriteProgressBar::Update() {
  if (m_is) SetValue(m_value);
}

}  // namespace Ostaria::Core
