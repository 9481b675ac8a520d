#pragma once
// Small steps that member builders share after member_build::Tool/Problem
// (beside the scene's data readers): particle emitters and animators from the member's parameters.
//
// Parameters read here (all optional):
//   "particle": particle parameters (eng::ParticleParams JSON) of an emitter at the tip

#include <nlohmann/json.hpp>
#include <string>

namespace eng {
class Animator;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace member_parts {

// An emitter (off) on `at`, from data["particle"]; nullptr when the member has none.
eng::ParticleSystem* AddParticles(eng::GameObject& at, const nlohmann::json& data);
// An animator on `root` playing "<path>.anim.json", stopped.
eng::Animator* AddAnimator(eng::GameObject& root, const std::string& path);

}  // namespace member_parts
