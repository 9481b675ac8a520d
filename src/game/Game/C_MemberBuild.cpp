/*
 * Turns scene parameters into the object and base fields that tools and problems share. Rig makes
 * the object tree first; the caller adds its component to that root, and SetUpTool or SetUpProblem
 * then fills it in, adding the collider to the same root.
 */
#include "game/Game/C_MemberBuild.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Rig.h"
#include "game/Game/Instrument/C_Instrument.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Other/SceneData.h"

namespace member_build {
namespace {
constexpr eng::Vec2 kDefaultArea{0.3f, 0.3f};
constexpr float kColliderDepth = 0.2f;

// The data gives only width and height, so a collider of [0.5, 0.4] becomes a box of 0.5 by 0.4 by
// 0.2.
eng::BoxCollider* AddCollider(eng::GameObject& root, const nlohmann::json& data) {
  eng::Vec2 size = scene::V2(data, "collider", kDefaultArea);
  eng::Vec2 centre = scene::V2(data, "colliderCenter", {0, 0});
  return root.AddComponent<eng::BoxCollider>(eng::Vec3{size.x, size.y, kColliderDepth},
                                             eng::Vec3{centre.x, centre.y, 0});
}
}  // namespace

// Falls back to a new object instead of returning null, because the Tool and Problem templates use
// the root without a check. A path that cannot be built is logged; an empty path gives the bare
// object without an error.
eng::GameObject* Rig(const S_MemberContext& context, const std::string& rig, const std::string& name) {
  std::string path = scene::Str(context.data, "rig", rig);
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
  eng::GameObject* tip = root.FindChild(scene::Str(data, "tip", "Tip"));
  tool.mt_ray = tip ? &tip->transform() : &root.transform();
  tool.mc_collider = AddCollider(root, data);
  tool.m_offsetMuve = scene::Num(data, "offset", 0.0f);
  tool.m_startScale = scene::Num(data, "scale", 1.0f);
}

void SetUpProblem(C_Problem& problem, eng::GameObject& root, const nlohmann::json& data) {
  problem.mt_trans = &root.transform();
  problem.mc_collider = AddCollider(root, data);
}

}  // namespace member_build
