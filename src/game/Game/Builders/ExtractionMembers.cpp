// Syringe, forceps, new tooth and tweezers with their problems. The chain
// marker -> tooth to pull -> outline is linked in build order: the k-th
// forceps problem of a scenario takes the k-th syringe marker's tooth, the
// k-th outline the k-th pulled tooth.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/Builders/BuildData.h"
#include "game/Game/Builders/MemberFamilies.h"
#include "game/Game/C_MemberBuild.h"
#include "game/Game/Instrument/C_Forceps.h"
#include "game/Game/Instrument/C_NewZub.h"
#include "game/Game/Instrument/C_Pincet.h"
#include "game/Game/Instrument/C_Syringe.h"
#include "game/Game/Problem/C_ForcepcProblem.h"
#include "game/Game/Problem/C_NewZubProblem.h"
#include "game/Game/Problem/C_PinceteProblem.h"
#include "game/Game/Problem/C_SyringeProblem.h"
#include "game/Other/C_Curve.h"

namespace {
// Each name serves twice, as the end of a tooth's resource path and as the file name of the
// matching outline, so a new kind needs a picture in both folders.
const char* const kToothKinds[] = {"Incisor", "Canine", "Molar"};

// Forceps and tweezers differ only in class and rig here. T must have an s_jaws member, and the
// rig must name its two halves PincetUp and PincetBottom.
template <class T>
T* Jawed(const S_MemberContext& c, const char* name) {
  T* tool = build_data::Tool<T>(c, name);
  build_data::EnsureTrayArea(c);
  eng::GameObject& root = tool->gameObject();
  tool->s_jaws.mt_pincetUp = scene::PartTransform(root, "PincetUp", name);
  tool->s_jaws.mt_pincetBottom = scene::PartTransform(root, "PincetBottom", name);
  return tool;
}

C_Instrument* Syringe(const S_MemberContext& c) {
  auto* tool = build_data::Tool<C_Syringe>(c, "C_Syringe");
  eng::GameObject& root = tool->gameObject();
  tool->ms_water = scene::PartSprite(root, "Water", "C_Syringe");
  tool->mt_porshen = scene::PartTransform(root, "Porshen", "C_Syringe");
  // Without a "water" curve in the scene data, the value runs from 1 down to 0.
  tool->ac_water = scene::CurveOf(c.data, "water", C_Curve::f_GetCurve(1.0f, 0.0f));
  // The plunger's default stroke starts from where the rig put it, so the rig can be changed
  // without touching this code. A resting y of 0.3 gives a curve from 0.3 to 0.5; with no Porshen
  // part it runs from 0 to 0.2.
  float full = tool->mt_porshen ? tool->mt_porshen->localPosition().y : 0.0f;
  tool->ac_porshen = scene::CurveOf(c.data, "plunger", C_Curve::f_GetCurve(full, full + 0.2f));
  return tool;
}

C_Problem* SyringeMarker(const S_MemberContext& c) {
  auto* problem = member_build::Problem<C_SyringeProblem>(c, "", "C_SyringeProblem");
  build_data::AddSprite(problem->gameObject(), scene::Str(c.data, "sprite", "Game/Problems/C_SyringeProblem/Marker"));
  problem->m_frame = scene::Flag(c.data, "frame", true);
  return problem;
}

C_Problem* ToothToPull(const S_MemberContext& c) {
  // Taken before the new problem is made, so k counts only the earlier ones and pairs the first
  // tooth with marker 0, the second with marker 1.
  int k = build_data::CountBuilt<C_ForcepcProblem>(c);
  auto* problem = member_build::Problem<C_ForcepcProblem>(c, "", "C_ForcepcProblem");
  // The search covers problems built so far, so the marker has to come earlier in the scenario.
  // When there is none, the link stays null and the problem is still returned.
  problem->c_suringe = build_data::NthBuilt<C_SyringeProblem>(c, k);
  if (!problem->c_suringe)
    eng::Log::Error("scene: C_ForcepcProblem " + std::to_string(k) + " has no syringe marker before it");
  return problem;
}

C_Problem* Outline(const S_MemberContext& c) {
  int k = build_data::CountBuilt<C_NewZubProblem>(c);
  auto* problem = member_build::Problem<C_NewZubProblem>(c, "", "C_NewZubProblem");
  // The molar is only the starting picture; the loop below loads one outline for each tooth kind.
  problem->ms_sr = build_data::AddSprite(problem->gameObject(), "Game/Problems/C_NewZubProblem/Molar");
  // The key is the path of the tooth's own picture, so an outline can be looked up from the tooth
  // it replaces: Game/Zub/Tooth/Canine leads to Game/Problems/C_NewZubProblem/Canine.
  for (const char* kind : kToothKinds)
    problem->c_sprite[std::string("Game/Zub/Tooth/") + kind] =
        eng::Sprite::Load(std::string("Game/Problems/C_NewZubProblem/") + kind);
  // Same pairing as in ToothToPull, one link further on: the k-th outline needs the k-th forceps
  // problem to be built already, or c_problem stays null.
  problem->c_problem = build_data::NthBuilt<C_ForcepcProblem>(c, k);
  if (!problem->c_problem)
    eng::Log::Error("scene: C_NewZubProblem " + std::to_string(k) + " has no tooth to pull before it");
  return problem;
}

C_Instrument* NewTooth(const S_MemberContext& c) {
  auto* tool = build_data::Tool<C_NewZub>(c, "C_NewZub");
  tool->ms_sr = scene::PartSprite(tool->gameObject(), "Body", "C_NewZub");
  return tool;
}

C_Problem* MouthObject(const S_MemberContext& c) {
  int k = build_data::CountBuilt<C_PinceteProblem>(c);
  auto* problem = member_build::Problem<C_PinceteProblem>(c, "", "C_PinceteProblem");
  problem->ms_sr = build_data::AddSprite(problem->gameObject(), "Game/Problems/C_PinceteProblem/Object0");
  // ms_sprite sets how many pictures are loaded, so enlarging it requires further ObjectN files.
  // Object0 is also the picture shown at first.
  for (size_t i = 0; i < problem->ms_sprite.size(); ++i)
    problem->ms_sprite[i] = eng::Sprite::Load("Game/Problems/C_PinceteProblem/Object" + std::to_string(i));
  // This is null when the context has no teeth, and the parent is only noted here, not applied.
  problem->mt_startParent = build_data::MouthRoot(c);
  // Each object of a scenario takes the next place of the list.
  const nlohmann::json& place = scene::Nth(c.data, "places", k);
  // Unlike a cut, the object is not moved here: the place is stored as its start position and
  // angle. A place missing from the list falls back to z -0.2 with no rotation.
  problem->m_startPos = scene::V3(place, "pos", {0, 0, -0.2f});
  problem->m_rotate = scene::Num(place, "rotate", 0.0f);
  problem->s_places = build_data::PatientPlaces("objects", k);
  return problem;
}
}  // namespace

// The names given here are the keys under which the registry holds the builders, so they must
// match the scene data letter for letter, odd spellings such as C_ForcepcProblem included.
void RegisterExtractionMembers() {
  C_MemberRegistry::AddTool("C_Syringe", Syringe);
  C_MemberRegistry::AddTool("C_Forceps",
                            [](const S_MemberContext& c) -> C_Instrument* { return Jawed<C_Forceps>(c, "C_Forceps"); });
  C_MemberRegistry::AddTool("C_NewZub", NewTooth);
  C_MemberRegistry::AddTool("C_Pincet",
                            [](const S_MemberContext& c) -> C_Instrument* { return Jawed<C_Pincet>(c, "C_Pincet"); });
  C_MemberRegistry::AddProblem("C_SyringeProblem", SyringeMarker);
  C_MemberRegistry::AddProblem("C_ForcepcProblem", ToothToPull);
  C_MemberRegistry::AddProblem("C_NewZubProblem", Outline);
  C_MemberRegistry::AddProblem("C_PinceteProblem", MouthObject);
}
