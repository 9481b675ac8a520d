#pragma once
// Shared steps of building a tool or a problem from its art and its data:
// the object tree from a rig, the base fields from the parameters.
//
// Parameters read here (all optional):
//   "rig":      rig resource path (default: the one the caller gives)
//   "collider": [w, h] touch or hit area in local units, centred on "colliderCenter": [x, y]
//   tools:      "offset" (m_offsetMuve), "scale" (m_startScale), "tip": rig part path of the tip
//               (default "Tip"; the root when absent)

#include <string>

#include "engine/core/GameObject.h"
#include "game/Game/C_MemberRegistry.h"

class C_Instrument;
class C_Problem;

namespace member_build {

// The rig named by data["rig"] (or `rig`) built under the context's parent;
// an empty object named `name` when the rig is missing.
eng::GameObject* Rig(const S_MemberContext& context, const std::string& rig, const std::string& name);
void SetUpTool(C_Instrument& tool, eng::GameObject& root, const nlohmann::json& data);
void SetUpProblem(C_Problem& problem, eng::GameObject& root, const nlohmann::json& data);

template <class T>
T* Tool(const S_MemberContext& context, const std::string& rig, const std::string& name) {
  eng::GameObject* root = Rig(context, rig, name);
  T* tool = root->AddComponent<T>();
  SetUpTool(*tool, *root, context.data);
  return tool;
}

template <class T>
T* Problem(const S_MemberContext& context, const std::string& rig, const std::string& name) {
  eng::GameObject* root = Rig(context, rig, name);
  T* problem = root->AddComponent<T>();
  SetUpProblem(*problem, *root, context.data);
  return problem;
}

}  // namespace member_build
