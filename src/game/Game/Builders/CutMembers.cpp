// Scalpel and cotton with the cut and its stain. The k-th stain of a
// scenario belongs to its k-th cut and lies at the cut's middle; the cut lies
// at the k-th cut place of the patient's mouth.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Game/Builders/BuildData.h"
#include "game/Game/Builders/MemberFamilies.h"
#include "game/Game/C_MemberBuild.h"
#include "game/Game/Instrument/C_Scalpel.h"
#include "game/Game/Instrument/C_Wadding.h"
#include "game/Game/Problem/C_ScalpelProblem.h"
#include "game/Game/Problem/C_WaddingProblem.h"

namespace {
constexpr int kDashes = 5;

C_Instrument* Wadding(const S_MemberContext& c) {
  auto* tool = build_data::Tool<C_Wadding>(c, "C_Wadding");
  build_data::EnsureTrayArea(c);
  eng::GameObject& root = tool->gameObject();
  // Pieces are numbered alike in the rig and in the arrays: index 1 takes Work1 for its transform
  // and sprite, and Work1/Tip1 for its tip. mt_work sets the count, so ms_sr and mt_tip must be at
  // least as long.
  for (size_t i = 0; i < tool->mt_work.size(); ++i) {
    std::string piece = "Work" + std::to_string(i);
    tool->mt_work[i] = scene::PartTransform(root, piece, "C_Wadding");
    tool->ms_sr[i] = scene::PartSprite(root, piece, "C_Wadding");
    std::string tip = piece + "/Tip" + std::to_string(i);
    tool->mt_tip[i] = scene::PartTransform(root, tip, "C_Wadding");
  }
  return tool;
}

C_Problem* Cut(const S_MemberContext& c) {
  // Counted before the new cut is made, so k is the number of cuts already in the scenario, 0 for
  // the first.
  int k = build_data::CountBuilt<C_ScalpelProblem>(c);
  auto* problem =
      member_build::Problem<C_ScalpelProblem>(c, "Game/Problems/C_ScalpelProblem/Problem", "C_ScalpelProblem");
  eng::GameObject& root = problem->gameObject();
  problem->mt_cut = scene::PartTransform(root, "Cut", "C_ScalpelProblem");
  // A missing dash is skipped without a message and later ones close the gap: without Line2, Line3
  // lands at index 2.
  for (int i = 0; i < kDashes; ++i)
    if (eng::GameObject* dash = root.FindChild("Line" + std::to_string(i))) problem->mg_line.push_back(dash);
  // A cut lies on the gum: under the mouth, at its place of the list.
  if (eng::Transform* mouth = build_data::MouthRoot(c)) root.transform().SetParent(mouth, false);
  // Applied after the change of parent, so the position and angle are relative to the mouth when
  // there is one. These are the scene's own values; the patients' places are kept beside them in
  // s_places.
  const nlohmann::json& place = scene::Nth(c.data, "places", k);
  root.transform().setLocalPosition(scene::V3(place, "pos", {0.0f, -0.2f, -0.15f}));
  root.transform().setLocalEulerAngles({0, 0, scene::Num(place, "rotate", 90.0f)});
  problem->s_places = build_data::PatientPlaces("cuts", k);
  return problem;
}

C_Problem* Stain(const S_MemberContext& c) {
  int k = build_data::CountBuilt<C_WaddingProblem>(c);
  auto* problem =
      member_build::Problem<C_WaddingProblem>(c, "Game/Problems/C_WaddingProblem/Problem", "C_WaddingProblem");
  eng::GameObject& root = problem->gameObject();
  problem->ms_sr = scene::PartSprite(root, "Stain", "C_WaddingProblem");
  problem->mt_flux = scene::PartTransform(root, "Flux", "C_WaddingProblem");
  // Only cuts already built can be found, so a scenario must bring its k-th cut before its k-th
  // stain. Otherwise the stain is returned unlinked and is not laid anywhere.
  C_ScalpelProblem* cut = build_data::NthBuilt<C_ScalpelProblem>(c, k);
  if (!cut) {
    eng::Log::Error("scene: C_WaddingProblem " + std::to_string(k) + " has no cut before it");
    return problem;
  }
  cut->c_wadding = problem;
  // The offset is in the cut's own axes, with y along its length: the default 0.2 gives 0.1, the
  // middle. The small negative z sets the stain off the cut, on the side opposite to where
  // TipBehind moves tips.
  problem->m_onCut = {0, scene::Num(c.data, "cutLength", 0.2f) / 2, -0.01f};
  problem->f_LayOn(cut->transform());
  return problem;
}
}  // namespace

void RegisterCutMembers() {
  C_MemberRegistry::AddTool("C_Scalpel", [](const S_MemberContext& c) -> C_Instrument* {
    return build_data::Tool<C_Scalpel>(c, "C_Scalpel");
  });
  C_MemberRegistry::AddTool("C_Wadding", Wadding);
  C_MemberRegistry::AddProblem("C_ScalpelProblem", Cut);
  C_MemberRegistry::AddProblem("C_WaddingProblem", Stain);
}
