/*
 * Attaches an optional particle emitter or an animator to an object and hands it back switched
 * off, so the caller decides when it starts.
 */
#include "game/Game/MemberParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace member_parts {

eng::ParticleSystem* AddParticles(eng::GameObject& at, const nlohmann::json& data) {
  auto it = data.find("particle");
  if (it == data.end()) return nullptr;
  auto* particles = at.AddComponent<eng::ParticleSystem>();
  particles->SetParams(eng::ParticleParams::FromJson(*it));
  particles->hideWhenDone = false;
  // No particles come out until the caller sets `emitting`, even when the member has parameters.
  particles->emitting = false;
  return particles;
}

eng::Animator* AddAnimator(eng::GameObject& root, const std::string& path) {
  auto* anim = root.AddComponent<eng::Animator>();
  anim->SetController(path);
  anim->enabled = false;
  return anim;
}

}  // namespace member_parts
