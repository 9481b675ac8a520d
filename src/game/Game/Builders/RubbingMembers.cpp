/*
 * Builds the rubbing, placing and one-shot tools and the problems they treat, and enters each
 * builder in the member registry under its class name. A tool starts from its rig, and then its
 * parts are looked up by name and stored in its fields; most problems start as a single picture
 * whose path the scene data may replace. The templates hold the steps that several members share,
 * while the Build functions add what is special to one. Some problems link to earlier ones in the
 * scenario, so the order in which members are built matters.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Character/C_CharacterGame.h"
#include "game/Game/Builders/BuildData.h"
#include "game/Game/Builders/MemberFamilies.h"
#include "game/Game/C_MemberBuild.h"
#include "game/Game/Instrument/C_AirTool.h"
#include "game/Game/Instrument/C_Candy.h"
#include "game/Game/Instrument/C_Drel.h"
#include "game/Game/Instrument/C_Gel.h"
#include "game/Game/Instrument/C_Lazer.h"
#include "game/Game/Instrument/C_PolishingTool.h"
#include "game/Game/Instrument/C_Sander.h"
#include "game/Game/Instrument/C_Smell.h"
#include "game/Game/Instrument/C_Toothbrush.h"
#include "game/Game/Instrument/C_Tube.h"
#include "game/Game/Instrument/C_WhiteningMachine.h"
#include "game/Game/Instrument/C_Zond.h"
#include "game/Game/MemberParts.h"
#include "game/Game/Problem/C_AirToolProblem.h"
#include "game/Game/Problem/C_CandyProblem.h"
#include "game/Game/Problem/C_PolishingToolProblem.h"
#include "game/Game/Problem/C_SanderProblem.h"
#include "game/Game/Problem/C_SmellProblem.h"
#include "game/Game/Problem/C_ToothbrushProblem.h"
#include "game/Game/Problem/C_TubeProblem.h"
#include "game/Game/Problem/C_WhiteningMachineProblem.h"
#include "game/Game/Problem/C_ZondProblem.h"
#include "game/Other/C_Curve.h"
#include "game/Other/SceneData.h"

namespace {

using scene::Num;
using scene::Part;
using scene::PartSprite;
using scene::PartTransform;
using scene::Str;

std::string ToolRig(const std::string& name) { return "Game/Tools/" + name + "/Tool"; }
std::string ToolArt(const std::string& name, const std::string& part) { return "Game/Tools/" + name + "/" + part; }

// A tool of class T from its rig, with the emitter of its parameters at the tip.
template <class T>
T* RubbingTool(const S_MemberContext& c, const std::string& name) {
  // This goes through member_build directly and not through build_data::Tool, so the tip stays
  // where the rig has it and is not moved behind the tool.
  T* tool = member_build::Tool<T>(c, ToolRig(name), name);
  eng::GameObject& root = tool->gameObject();
  // A tool without a ray point carries the emitter on its root.
  if (eng::GameObject* tip = tool->mt_ray ? &tool->mt_ray->gameObject() : &root)
    tool->mp_particle = member_parts::AddParticles(*tip, c.data);
  return tool;
}

// Takes a tool that is already built and returns the same pointer, so it can wrap RubbingTool in
// one expression. The animator is looked up under the same path as the rig.
template <class T>
T* Animated(T* tool, const std::string& name) {
  tool->ma_anim = member_parts::AddAnimator(tool->gameObject(), ToolRig(name));
  return tool;
}

// The lambda copies the name and the function pointer, so both stay valid after registration ends.
// Callers must spell out T: it cannot be deduced from a lambda, but once it is given, a lambda
// without captures converts to the pointer.
template <class T>
void AddTool(const std::string& name, T* (*build)(const S_MemberContext&, const std::string&)) {
  C_MemberRegistry::AddTool(name, [name, build](const S_MemberContext& c) -> C_Instrument* { return build(c, name); });
}

C_Instrument* BuildToothbrush(const S_MemberContext& c) {
  auto* tool = RubbingTool<C_Toothbrush>(c, "C_Toothbrush");
  tool->mt_brush = PartTransform(tool->gameObject(), "Head", "C_Toothbrush");
  return tool;
}

C_Instrument* BuildPolishingTool(const S_MemberContext& c) {
  auto* tool = RubbingTool<C_PolishingTool>(c, "C_PolishingTool");
  tool->mt_sander = PartTransform(tool->gameObject(), "Head", "C_PolishingTool");
  return tool;
}

C_Instrument* BuildSmell(const S_MemberContext& c) {
  auto* tool = RubbingTool<C_Smell>(c, "C_Smell");
  tool->mt_smellUp = PartTransform(tool->gameObject(), "SmellUp", "C_Smell");
  return tool;
}

C_Instrument* BuildLazer(const S_MemberContext& c) {
  auto* tool = RubbingTool<C_Lazer>(c, "C_Lazer");
  tool->mg_lazer = Part(tool->gameObject(), "Lazer", "C_Lazer");
  return tool;
}

// Built without RubbingTool, so this tool gets no emitter from its parameters; the same holds for
// the air tool and the gel.
C_Instrument* BuildWhiteningMachine(const S_MemberContext& c) {
  auto* tool = member_build::Tool<C_WhiteningMachine>(c, ToolRig("C_WhiteningMachine"), "C_WhiteningMachine");
  tool->mg_lazer = Part(tool->gameObject(), "Lazer", "C_WhiteningMachine");
  return tool;
}

// One tongue anchor per treatment figure, under its mouth anchor, where the
// patient's tongue shows (the tools' "tongue" when its places do not say).
std::vector<eng::Transform*> TongueAnchors(const S_MemberContext& c) {
  // The list runs parallel to c.figures, so each figure adds exactly one entry, even if that entry
  // is null.
  std::vector<eng::Transform*> out;
  std::string mouth = Str(c.data, "mouthAnchor", "Body/Head/MouthAnchor");
  // The position is chosen in three steps: the patient's own "tongue", then the tool's, then (0,
  // -0.03, 0).
  eng::Vec3 fallback = scene::V3(c.data, "tongue", {0, -0.03f, 0});
  for (size_t i = 0; i < c.figures.size(); ++i) {
    C_CharacterGame* figure = c.figures[i];
    scene::Reading reading(build_data::PatientPlacesPath(static_cast<int>(i)) + ".json");
    // The figure's index doubles as the patient's index here, so c.figures must be in the order of
    // E_Character.
    eng::Vec3 at = scene::V3(build_data::PatientPlacesFile(static_cast<int>(i)), "tongue", fallback);
    eng::GameObject* anchor = figure ? Part(figure->gameObject(), mouth, "C_Candy's patient") : nullptr;
    if (!anchor) {
      // Without a mouth anchor the figure's own transform stands in, and an absent figure gives a
      // null entry, which users of the list must expect.
      out.push_back(figure ? &figure->transform() : nullptr);
      continue;
    }
    // An existing Tongue is reused, so building the candy tool again for the same figures moves
    // the old anchor and adds no second one.
    eng::GameObject* tongue = anchor->FindChild("Tongue");
    if (!tongue) tongue = eng::GameObject::Create("Tongue", anchor);
    tongue->transform().setLocalPosition(at);
    out.push_back(&tongue->transform());
  }
  return out;
}

C_Instrument* BuildCandy(const S_MemberContext& c) {
  auto* tool = RubbingTool<C_Candy>(c, "C_Candy");
  eng::GameObject& root = tool->gameObject();
  tool->mt_brush = PartTransform(root, "Head", "C_Candy");
  tool->mt_lupa = PartTransform(root, "Lupa", "C_Candy");
  // BuildCandyProblem asks f_Holder with the context's parent too, which is how the tool and its
  // candies come to refer to a holder found in the same way.
  tool->mt_candyParent = &C_CandyProblem::f_Holder(c.parent)->transform();
  tool->mt_parentTongo = TongueAnchors(c);
  return tool;
}

C_Instrument* BuildAirTool(const S_MemberContext& c) {
  auto* tool = member_build::Tool<C_AirTool>(c, ToolRig("C_AirTool"), "C_AirTool");
  tool->mg_anim = Part(tool->gameObject(), "Working", "C_AirTool");
  // Notes the parent the tool has at the time of building, so this must follow any step that
  // changes the parent.
  tool->mt_parentStart = tool->transform().parent();
  return tool;
}

C_Instrument* BuildGel(const S_MemberContext& c) {
  auto* tool = member_build::Tool<C_Gel>(c, ToolRig("C_Gel"), "C_Gel");
  eng::GameObject& root = tool->gameObject();
  tool->mt_spoon = PartTransform(root, "Spoon", "C_Gel");
  // The spoon is looked up twice because the tool keeps both its transform and its renderer; the
  // gel is a child of the spoon in the rig.
  tool->ms_spoonSr = PartSprite(root, "Spoon", "C_Gel");
  tool->mg_gel = Part(root, "Spoon/Gel", "C_Gel");
  // The order matters to whoever indexes the list: entry 0 is Spoon0 and entry 1 is Spoon1.
  tool->ms_sprite = {eng::Sprite::Load(ToolArt("C_Gel", "Spoon0")), eng::Sprite::Load(ToolArt("C_Gel", "Spoon1"))};
  return tool;
}

// ---- problems

std::string ProblemArt(const std::string& name, const std::string& part) {
  return "Game/Problems/" + name + "/" + part;
}

// A problem of class T showing one picture, under `parent` (the context's when null).
template <class T>
T* PictureProblem(const S_MemberContext& c, const std::string& name, const std::string& picture,
                  eng::GameObject* parent = nullptr) {
  // The context is copied so that only the parent changes for this one problem; the caller's
  // context stays as it was.
  S_MemberContext at = c;
  if (parent) at.parent = parent;
  T* problem = member_build::Problem<T>(at, "", name);
  auto* sr = build_data::AddSprite(problem->gameObject(), Str(c.data, "sprite", ProblemArt(name, picture)));
  // Some problem classes keep their renderer and some do not. The check is made at compile time,
  // so a class without ms_sr still builds, but renaming the field in a class would silently drop
  // the link.
  if constexpr (requires { problem->ms_sr; }) problem->ms_sr = sr;
  return problem;
}

// Where problems that belong to the mouth rather than a tooth hang: the teeth's root.
eng::GameObject* MouthRoot(const S_MemberContext& c) {
  // Wraps the shared function of the same name: it gives a game object, not a transform, and falls
  // back to the context's parent when there are no teeth.
  eng::Transform* root = build_data::MouthRoot(c);
  return root ? &root->gameObject() : c.parent;
}

// Walks the steps and the problems inside each step from the end, so the newest match wins. With
// problems A, B and C of class T, where only A and B fit, it returns B. No scenario or no match
// gives null.
template <class T>
T* LastBuilt(const S_MemberContext& c, bool (*fits)(const T&)) {
  if (!c.scenarioProblems) return nullptr;
  for (auto step = c.scenarioProblems->rbegin(); step != c.scenarioProblems->rend(); ++step)
    for (auto p = step->c_problem.rbegin(); p != step->c_problem.rend(); ++p)
      if (auto* found = dynamic_cast<T*>(*p); found && fits(*found)) return found;
  return nullptr;
}

// Shared by plaque and tartar, which use the same table of positions. A missing "positions" entry
// is handed on as a null JSON value, along with the class name.
template <class T>
C_Problem* BuildToothTable(const S_MemberContext& c, const std::string& name, const std::string& picture) {
  T* problem = PictureProblem<T>(c, name, picture);
  auto it = c.data.find("positions");
  problem->s_pos = S_ToothbrushProblemPosition::f_FromJson(it != c.data.end() ? *it : nlohmann::json(), name);
  return problem;
}

C_Problem* BuildTubeProblem(const S_MemberContext& c) {
  const std::string name = "C_TubeProblem";
  // The scene may name another rig, which then has to offer parts called Hole and Spot as well.
  auto* problem = member_build::Problem<C_TubeProblem>(c, Str(c.data, "rig", ProblemArt(name, "Problem")), name);
  eng::GameObject& root = problem->gameObject();
  problem->ms_sr = PartSprite(root, "Hole", name);
  problem->mt_spot = PartTransform(root, "Spot", name);
  return problem;
}

C_Problem* BuildPolishingToolProblem(const S_MemberContext& c) {
  auto* problem = PictureProblem<C_PolishingToolProblem>(c, "C_PolishingToolProblem", "Rough");
  // Any tube problem fits, so the link goes to the latest one. Nothing is logged when there is
  // none, and c_problem is then null.
  problem->c_problem = LastBuilt<C_TubeProblem>(c, [](const C_TubeProblem&) { return true; });
  // Scene data: from the tint of C_Zub::f_SetPolishing back to white; the markers fade.
  problem->ac_colorG = scene::CurveOf(c.data, "toothGreen", C_Curve::f_GetCurve(0.8f, 1.0f));
  // Green and blue have curves of their own because the default tint starts them apart, green at
  // 0.8 and blue at 0.4, and both end at 1.
  problem->ac_colorB = scene::CurveOf(c.data, "toothBlue", C_Curve::f_GetCurve(0.4f, 1.0f));
  problem->ac_color = scene::CurveOf(c.data, "markerAlpha", C_Curve::f_GetCurve(1.0f, 0.0f));
  return problem;
}

C_Problem* BuildZondProblem(const S_MemberContext& c) {
  const std::string name = "C_ZondProblem";
  // The cast drops the fraction, so 1.9 counts as stage 1.
  int stage = static_cast<int>(Num(c.data, "stage", 0.0f));
  if (stage < 0 || stage > 2) {
    eng::Log::Error("scene: C_ZondProblem stage " + std::to_string(stage) + " is not 0, 1 or 2");
    // A stage out of range is logged and goes on as stage 0, which keeps the picture name below to
    // Stage0, Stage1 or Stage2.
    stage = 0;
  }
  C_ZondProblem* first = nullptr;
  if (stage > 0) {
    // Stages 1 and 2 both attach to the latest problem whose m_idStep is 0, not to each other, so
    // a stage 0 opens a new group for the stages that follow it.
    first = LastBuilt<C_ZondProblem>(c, [](const C_ZondProblem& p) { return p.m_idStep == 0; });
    if (!first) eng::Log::Error("scene: C_ZondProblem stage " + std::to_string(stage) + " has no stage 0 before it");
  }
  auto* problem =
      PictureProblem<C_ZondProblem>(c, name, "Stage" + std::to_string(stage), first ? &first->gameObject() : nullptr);
  // A later stage with no stage 0 before it becomes a step 0 itself, under the context's parent,
  // though it keeps the picture of the stage it asked for.
  problem->m_idStep = first ? stage : 0;
  problem->c_problem = first;
  // Each stage lies a little further along negative z from its stage 0: stage 1 at -0.01 and stage
  // 2 at -0.02, so their pictures do not share one depth.
  if (first) problem->transform().setLocalPosition({0, 0, -0.01f * static_cast<float>(stage)});
  return problem;
}

C_Problem* BuildSmellProblem(const S_MemberContext& c) {
  // The cloud drifts about a place before the mouth.
  eng::GameObject* place = eng::GameObject::Create("SmellPlace", MouthRoot(c));
  place->transform().setLocalPosition(scene::V3(c.data, "pos", {0, 0, -0.3f}));
  // The scene's position sits on the place and not on the cloud, so the cloud's own local position
  // remains free as an offset from it. Each cloud gets a new place.
  return PictureProblem<C_SmellProblem>(c, "C_SmellProblem", "Cloud", place);
}

C_Problem* BuildCandyProblem(const S_MemberContext& c) {
  auto* problem = PictureProblem<C_CandyProblem>(c, "C_CandyProblem", "Candy", C_CandyProblem::f_Holder(c.parent));
  // The target is a child of the candy, so it follows wherever the candy is moved.
  eng::GameObject* target = eng::GameObject::Create("Target", &problem->gameObject());
  target->transform().setLocalPosition({0, 0, -0.001f});
  problem->ms_srTarget = build_data::AddSprite(*target, ProblemArt("C_CandyProblem", "Target"));
  // Copied from the candy so that the two stay in one sorting order; the -0.001 in z is then what
  // separates them in depth.
  problem->ms_srTarget->sortingOrder = problem->ms_sr->sortingOrder;
  problem->transform().setLocalPosition(scene::V3(c.data, "pos", {0, 0, 0}));
  return problem;
}

C_Problem* BuildAirToolProblem(const S_MemberContext& c) {
  auto* problem = PictureProblem<C_AirToolProblem>(c, "C_AirToolProblem", "Place", MouthRoot(c));
  problem->transform().setLocalPosition(scene::V3(c.data, "pos", {0.3f, -0.05f, -0.2f}));
  // The index is fixed at 0, so each air tool problem takes the first "air" place of every
  // patient; a second one in a scenario would share it.
  problem->s_places = build_data::PatientPlaces("air", 0);
  return problem;
}

}  // namespace

void RegisterRubbingMembers() {
  C_MemberRegistry::AddTool("C_Toothbrush", BuildToothbrush);
  // These two tools need an animator on top of the emitter, so their builders nest Animated around
  // RubbingTool.
  AddTool<C_Sander>("C_Sander", [](const S_MemberContext& c, const std::string& n) {
    return Animated(RubbingTool<C_Sander>(c, n), n);
  });
  AddTool<C_Drel>(
      "C_Drel", [](const S_MemberContext& c, const std::string& n) { return Animated(RubbingTool<C_Drel>(c, n), n); });
  // RubbingTool already has the signature that AddTool expects, so the instance is passed as it
  // stands.
  AddTool<C_Zond>("C_Zond", RubbingTool<C_Zond>);
  AddTool<C_Tube>("C_Tube", RubbingTool<C_Tube>);
  C_MemberRegistry::AddTool("C_PolishingTool", BuildPolishingTool);
  C_MemberRegistry::AddTool("C_Smell", BuildSmell);
  C_MemberRegistry::AddTool("C_Lazer", BuildLazer);
  C_MemberRegistry::AddTool("C_WhiteningMachine", BuildWhiteningMachine);
  C_MemberRegistry::AddTool("C_Candy", BuildCandy);
  C_MemberRegistry::AddTool("C_AirTool", BuildAirTool);
  C_MemberRegistry::AddTool("C_Gel", BuildGel);

  C_MemberRegistry::AddProblem("C_ToothbrushProblem", [](const S_MemberContext& c) {
    return BuildToothTable<C_ToothbrushProblem>(c, "C_ToothbrushProblem", "Plaque");
  });
  C_MemberRegistry::AddProblem("C_SanderProblem", [](const S_MemberContext& c) {
    return BuildToothTable<C_SanderProblem>(c, "C_SanderProblem", "Tartar");
  });
  // PictureProblem returns a pointer to the concrete class, so the lambda names C_Problem* as its
  // result; BuildToothTable above returns that type already.
  C_MemberRegistry::AddProblem("C_WhiteningMachineProblem", [](const S_MemberContext& c) -> C_Problem* {
    return PictureProblem<C_WhiteningMachineProblem>(c, "C_WhiteningMachineProblem", "Stain");
  });
  C_MemberRegistry::AddProblem("C_TubeProblem", BuildTubeProblem);
  C_MemberRegistry::AddProblem("C_PolishingToolProblem", BuildPolishingToolProblem);
  C_MemberRegistry::AddProblem("C_ZondProblem", BuildZondProblem);
  C_MemberRegistry::AddProblem("C_SmellProblem", BuildSmellProblem);
  C_MemberRegistry::AddProblem("C_CandyProblem", BuildCandyProblem);
  C_MemberRegistry::AddProblem("C_AirToolProblem", BuildAirToolProblem);
}
