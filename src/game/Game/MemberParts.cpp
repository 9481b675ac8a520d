#include "game/Game/MemberParts.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace member_parts {

eng::GameObject* Part(eng::GameObject& root, const std::string& path, const std::string& owner) {
  eng::GameObject* part = root.FindChild(path);
  if (!part) eng::Log::Error("scene: " + owner + " has no part " + path);
  return part;
}

eng::Transform* PartTransform(eng::GameObject& root, const std::string& path, const std::string& owner) {
  eng::GameObject* part = Part(root, path, owner);
  return part ? &part->transform() : nullptr;
}

eng::SpriteRenderer* PartSprite(eng::GameObject& root, const std::string& path, const std::string& owner) {
  eng::GameObject* part = Part(root, path, owner);
  return part ? part->GetComponent<eng::SpriteRenderer>() : nullptr;
}

eng::SpriteRenderer* AddSprite(eng::GameObject& object, const std::string& sprite) {
  auto* sr = object.AddComponent<eng::SpriteRenderer>();
  sr->sprite = eng::Sprite::Load(sprite);
  return sr;
}

eng::ParticleSystem* AddParticles(eng::GameObject& at, const nlohmann::json& data) {
  auto it = data.find("particle");
  if (it == data.end()) return nullptr;
  auto* particles = at.AddComponent<eng::ParticleSystem>();
  particles->SetParams(eng::ParticleParams::FromJson(*it));
  particles->hideWhenDone = false;
  particles->emitting = false;
  return particles;
}

eng::Animator* AddAnimator(eng::GameObject& root, const std::string& path) {
  auto* anim = root.AddComponent<eng::Animator>();
  anim->SetController(path);
  anim->enabled = false;
  return anim;
}

void RaiseOrder(eng::GameObject& root, const nlohmann::json& data) {
  auto it = data.find("order");
  if (it == data.end() || !it->is_number_integer()) return;
  int order = it->get<int>();
  std::vector<eng::Renderer*> renderers;
  root.GetComponentsInChildren(renderers, true);
  for (eng::Renderer* r : renderers) r->sortingOrder += order;
}

eng::Vec3 Vector3(const nlohmann::json& data, const char* key, eng::Vec3 fallback) {
  auto it = data.find(key);
  if (it == data.end() || !it->is_array() || it->size() < 2 || it->size() > 3) return fallback;
  for (const auto& v : *it)
    if (!v.is_number()) return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>(), it->size() == 3 ? (*it)[2].get<float>() : 0.0f};
}

}  // namespace member_parts
