// Scanner window and spray with the scan spot, the frame they share and the
// spray's spots, which lie in the frame.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Character/C_CharacterGame.h"
#include "game/Character/E_Character.h"
#include "game/Game/Builders/BuildData.h"
#include "game/Game/Builders/MemberFamilies.h"
#include "game/Game/C_MemberBuild.h"
#include "game/Game/Instrument/C_ScanerWindow.h"
#include "game/Game/Instrument/C_Spray.h"
#include "game/Game/Problem/C_FrameScanerProblem.h"
#include "game/Game/Problem/C_ScanerProblem.h"
#include "game/Game/Problem/C_SprayProblem.h"

namespace {
// Must match the number of SpotN pictures, since the spots cycle through them from Spot0.
constexpr int kSpotPictures = 3;

// Climbs to the topmost ancestor; an object without a parent is returned itself, and null stays
// null.
eng::GameObject* TopOf(eng::GameObject* go) {
  while (go && go->parent()) go = go->parent();
  return go;
}

// The one scan frame of the scene, built by the first member that needs it.
C_FrameScanerProblem* Frame(const S_MemberContext& c) {
  // Whichever member asks first sets the frame up from its own data, so "framePos" and
  // "frameOrder" of later members have no effect while the frame exists.
  if (C_FrameScanerProblem::_get) return C_FrameScanerProblem::_get;
  eng::GameObject* go = eng::GameObject::Create("ScanFrame", TopOf(c.parent));
  // A world position, unlike the local ones used for most members, so the values do not depend on
  // where the topmost object stands.
  go->transform().setPosition(scene::V3(c.data, "framePos", {0.0f, 0.1f, -3.0f}));
  build_data::AddSprite(*go, "Game/Problems/C_FrameScanerProblem/Frame",
                        static_cast<int>(scene::Num(c.data, "frameOrder", 35)));
  auto* frame = go->AddComponent<C_FrameScanerProblem>();
  // Called last, when the frame already has its place and its picture.
  frame->f_Init();
  return frame;
}

C_Instrument* Window(const S_MemberContext& c) {
  auto* tool = build_data::Tool<C_ScanerWindow>(c, "C_ScanerWindow");
  if (eng::SpriteRenderer* body = scene::PartSprite(tool->gameObject(), "Body", "C_ScanerWindow")) {
    tool->mc_mask = body->gameObject().AddComponent<eng::SpriteMask>();
    // The mask takes the picture of the window's body, so the two have the same shape. Without a
    // Body part no mask is made here.
    tool->mc_mask->sprite = body->sprite;
  }
  tool->c_frame = Frame(c);
  return tool;
}

C_Instrument* Spray(const S_MemberContext& c) {
  auto* tool = build_data::Tool<C_Spray>(c, "C_Spray");
  // The emitter sits at the ray point if the rig has one, otherwise on the tool itself.
  eng::Transform* tip = tool->mt_ray ? tool->mt_ray : &tool->gameObject().transform();
  tool->mp_particle = tip->gameObject().AddComponent<eng::ParticleSystem>();
  auto it = c.data.find("particles");
  // Parameters are applied only when "particles" is an object; anything else leaves the emitter
  // with its defaults.
  if (it != c.data.end() && it->is_object()) tool->mp_particle->SetParams(eng::ParticleParams::FromJson(*it));
  tool->mp_particle->hideWhenDone = false;
  tool->c_frame = Frame(c);
  return tool;
}

// The scan pictures over every patient's figure, from the patients' scan data.
void ScanPictures(const S_MemberContext& c, C_ScanerProblem& problem) {
  // Fills several lists that run in parallel, one entry per patient in the order of E_Character.
  // Anything missing is stored as null and not skipped, because index i must mean the same patient
  // in each list.
  S_SpriteScanerInfo& info = problem.s_info;
  int order = static_cast<int>(scene::Num(c.data, "scanOrder", 0));
  // One body and one head renderer serve all patients, with the pictures kept in the lists. They
  // hang under the context's parent, not under the scan spot, so moving the spot leaves them in
  // place.
  eng::GameObject* body = eng::GameObject::Create("ScanBody", c.parent);
  eng::GameObject* head = eng::GameObject::Create("ScanHead", body);
  info.ms_srBody = body->AddComponent<eng::SpriteRenderer>();
  info.ms_srBody->sortingOrder = order;
  info.ms_srHead = head->AddComponent<eng::SpriteRenderer>();
  // The head is drawn one order above the body: a "scanOrder" of 4 gives 4 for the body and 5 for
  // the head.
  info.ms_srHead->sortingOrder = order + 1;
  for (int i = 0; i < kCharacterCount; ++i) {
    std::string name = E_CharacterName(static_cast<E_Character>(i));
    nlohmann::json scan = scene::Load("Game/Characters/" + name + "/Scan");
    info.ms_spriteBody.push_back(eng::Sprite::Load(scene::Str(scan, "body", "")));
    info.ms_spriteHead.push_back(eng::Sprite::Load(scene::Str(scan, "head", "")));
    // The spot belongs to the head unless the patient's data names something else, in which case
    // it goes to the body; "spot" is then meant relative to that parent.
    bool onHead = scene::Str(scan, "spotParent", "Head") == "Head";
    info.mt_parent.push_back(onHead ? &head->transform() : &body->transform());
    problem.m_pos.push_back(scene::V2(scan, "spot", {0, 0}));
    // There may be fewer figures than patients; those beyond the end of the list get null
    // transforms but still have their pictures.
    C_CharacterGame* figure = i < static_cast<int>(c.figures.size()) ? c.figures[static_cast<size_t>(i)] : nullptr;
    eng::GameObject* fBody = figure ? figure->gameObject().FindChild("Body") : nullptr;
    eng::GameObject* fHead = figure ? figure->gameObject().FindChild("Body/Head") : nullptr;
    info.mt_body.push_back(fBody ? &fBody->transform() : nullptr);
    info.mt_head.push_back(fHead ? &fHead->transform() : nullptr);
  }
}

C_Problem* ScanSpot(const S_MemberContext& c) {
  auto* problem = member_build::Problem<C_ScanerProblem>(c, "", "C_ScanerProblem");
  build_data::AddSprite(problem->gameObject(), scene::Str(c.data, "sprite", "Game/Problem/Scan/Spot"), 2);
  ScanPictures(c, *problem);
  return problem;
}

C_Problem* SpraySpot(const S_MemberContext& c) {
  // Counted before this spot is made. The picture wraps round, so k = 4 shows Spot1, while the
  // place is looked up with the full k and falls back to the default position past the end of the
  // list.
  int k = build_data::CountBuilt<C_SprayProblem>(c);
  auto* problem = member_build::Problem<C_SprayProblem>(c, "", "C_SprayProblem");
  eng::GameObject& go = problem->gameObject();
  // Its order is within the problems' layer, over the frame.
  problem->ms_sr = build_data::AddSprite(go, "Game/Problems/C_SprayProblem/Spot" + std::to_string(k % kSpotPictures),
                                         static_cast<int>(scene::Num(c.data, "order", 6)));
  // Frame builds the frame if neither tool nor spot has done so yet, so spots and tools may come
  // in either order. The position set below is relative to the frame, which is why the parent
  // changes first.
  go.transform().SetParent(&Frame(c)->transform(), false);
  const nlohmann::json& place = scene::Nth(c.data, "places", k);
  go.transform().setLocalPosition(scene::V3(place, "pos", {0.0f, 0.0f, -0.1f}));
  problem->s_places = build_data::PatientPlaces("spray", k);
  return problem;
}
}  // namespace

// Only stores the builders; the frame and the pictures are created when a builder is called.
void RegisterScanMembers() {
  C_MemberRegistry::AddTool("C_ScanerWindow", Window);
  C_MemberRegistry::AddTool("C_Spray", Spray);
  C_MemberRegistry::AddProblem("C_ScanerProblem", ScanSpot);
  C_MemberRegistry::AddProblem("C_SprayProblem", SpraySpot);
}
