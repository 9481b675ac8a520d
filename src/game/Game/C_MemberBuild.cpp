#include "game/Game/C_MemberBuild.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Rig.h"
#include "game/Game/Instrument/C_Instrument.h"
#include "game/Game/Problem/C_Problem.h"

namespace member_build {
namespace {
constexpr eng::Vec2 kDefaultArea{0.3f, 0.3f};
constexpr float kColliderDepth = 0.2f;

eng::BoxCollider* AddCollider(eng::GameObject& root, const nlohmann::json& data) {
  eng::Vec2 size = Vector2(data, "collider", kDefaultArea);
  eng::Vec2 centre = Vector2(data, "colliderCenter", {0, 0});
  return root.AddComponent<eng::BoxCollider>(eng::Vec3{size.x, size.y, kColliderDepth}, eng::Vec3{centre.x, centre.y, 0});
}
}  // namespace

float Number(const nlohmann::json& data, const char* key, float fallback) {
  auto it = data.find(key);
  return it != data.end() && it->is_number() ? it->get<float>() : fallback;
}

std::string Text(const nlohmann::json& data, const char* key, const std::string& fallback) {
  auto it = data.find(key);
  return it != data.end() && it->is_string() ? it->get<std::string>() : fallback;
}

eng::Vec2 Vector2(const nlohmann::json& data, const char* key, eng::Vec2 fallback) {
  auto it = data.find(key);
  if (it == data.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

eng::GameObject* Rig(const S_MemberContext& context, const std::string& rig, const std::string& name) {
  std::string path = Text(context.data, "rig", rig);
  eng::GameObject* root = path.empty() ? nullptr : eng::Rig::Build(path, context.parent);
  if (!root) {
    if (!path.empty()) eng::Log::Error("scene: no rig " + path + " for " + name);
    root = eng::GameObject::Create(name, context.parent);
  }
  root->setName(name);
  return root;
}

void SetUpTool(C_Instrument& tool, eng::GameObject& root, const nlohmann::json& data) {
  tool.mt_trans = &root.transform();
  eng::GameObject* tip = root.FindChild(Text(data, "tip", "Tip"));
  tool.mt_ray = tip ? &tip->transform() : &root.transform();
  tool.mc_collider = AddCollider(root, data);
  tool.m_offsetMuve = Number(data, "offset", 0.0f);
  tool.m_startScale = Number(data, "scale", 1.0f);
}

void SetUpProblem(C_Problem& problem, eng::GameObject& root, const nlohmann::json& data) {
  problem.mt_trans = &root.transform();
  problem.mc_collider = AddCollider(root, data);
}

}  // namespace member_build
