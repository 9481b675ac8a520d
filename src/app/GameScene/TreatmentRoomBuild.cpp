// The treatment room: backdrop, chair and table, one figure per patient,
// the teeth with every patient's layout, the plate, the tray and the bar.

#include "app/GameScene/Build.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Rig.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Character/C_CharacterControllerGame.h"
#include "game/Character/C_CharacterGame.h"
#include "game/Character/C_Eyes.h"
#include "game/Game/C_Chair.h"
#include "game/Game/C_MG_Game.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Instrument/C_PlateInstrument.h"
#include "game/Game/Instrument/C_Tarelka.h"
#include "game/Game/Problem/C_ProblemController.h"
#include "game/Game/Progress/C_ProgressBar.h"
#include "game/Game/Progress/C_ProgressIcon.h"
#include "game/Game/ScenarioBuild.h"
#include "game/Game/Zub/C_HelpZub.h"
#include "game/Game/Zub/C_Zub.h"
#include "game/Game/Zub/C_ZubController.h"

namespace scene {
namespace {

constexpr int kMaxTeeth = 64;  // a jaw holds far fewer; each is a pair of objects

// Positions fall back to 0 and scales to 1, so a pose that leaves out a scale keeps its object at
// full size rather than shrinking it to nothing.
S_PosChair ChairPose(const Json& p) {
  return {Num(p, "posY"), Num(p, "scale", 1), Num(p, "posYTable"), Num(p, "scaleTable", 1)};
}

C_Chair* BuildChair(eng::GameObject* level, const Json& data, int order) {
  const Json& chairData = data.value("chair", Json::object());
  const Json& tableData = data.value("table", Json::object());
  eng::GameObject* go = eng::GameObject::Create("Chair", level);
  auto* chair = go->AddComponent<C_Chair>();
  chair->mt_trans = &SpriteObject("ChairSeat", go, Str(chairData, "sprite"), V3(chairData, "pos"), order)->transform();
  // One order above the seat, so the table is drawn over it.
  chair->mt_table = &SpriteObject("Table", go, Str(tableData, "sprite"), V3(tableData, "pos"), order + 1)->transform();
  const Json& poses = Array(chairData, "poses");
  // Stops at the shorter of the two lists: surplus poses in the data are ignored, and places
  // without data keep the values the component started with.
  for (size_t i = 0; i < chair->c_pos.size() && i < poses.size(); ++i) chair->c_pos[i] = ChairPose(poses[i]);
  chair->m_speed = Num(chairData, "speed", 1.0f);
  // Without usable data the ease runs from 0 at time 0 to 1 at time 1.
  chair->ac_muve = CurveOf(chairData, "ease", eng::Curve({{0, 0}, {1, 1}}));
  return chair;
}

// The "game" path serves twice, for the rig and for its animator controller. If the rig cannot be
// built, an empty object stands in, so the figure still exists for the controller and the
// patient's index stays filled.
C_CharacterGame* BuildFigure(eng::GameObject* parent, const Json& character, float z, int order) {
  std::string path = Str(character, "game");
  eng::GameObject* go = eng::Rig::Build(path, parent);
  if (!go) go = eng::GameObject::Create(Str(character, "name"), parent);
  go->transform().setLocalPosition({0, 0, z});
  RaiseOrder(go, order);
  auto* figure = go->AddComponent<C_CharacterGame>();
  figure->ma_anim = go->AddComponent<eng::Animator>();
  auto controller = eng::AnimatorController::Load(path);
  // Both places get the same controller, so whichever one the figure picks plays the same
  // animations.
  figure->ma_controller = {controller, controller};
  const Json& poses = Array(character, "poses");
  for (size_t i = 0; i < figure->c_pos.size() && i < poses.size(); ++i)
    figure->c_pos[i] = {Num(poses[i], "posY"), Num(poses[i], "scale", 1)};
  // The pupils are optional: a rig without one of these paths leaves that entry of c_eyes
  // untouched. The paths must match the part names in the figure's rig.
  const char* pupils[] = {"Body/Head/EyeL/PupilL", "Body/Head/EyeR/PupilR"};
  for (size_t i = 0; i < 2; ++i)
    if (eng::GameObject* pupil = go->FindChild(pupils[i])) figure->c_eyes[i] = pupil->AddComponent<C_Eyes>();
  return figure;
}

C_CharacterControllerGame* BuildFigures(eng::GameObject* level, const Json& characters, const Json& data, int order) {
  eng::GameObject* go = eng::GameObject::Create("Characters", level);
  auto* controller = go->AddComponent<C_CharacterControllerGame>();
  float z = Num(data.value("figures", Json::object()), "z", 0.0f);
  // Sized for the full cast and filled with null before the loop, so a figure can be stored by its
  // index in any order. A patient missing from the data stays null, and code that reads the list
  // has to expect that.
  controller->c_character.assign(kCharacterCount, nullptr);
  Reading reading("Game/Characters/characters.json");
  for (const Json& c : Array(characters, "characters")) {
    int index = Int(c, "index", -1);
    // A missing "index" reads as -1 and is skipped here along with numbers outside the cast, which
    // would otherwise write past the list.
    if (index < 0 || index >= kCharacterCount) continue;
    controller->c_character[index] = BuildFigure(go, c, z, order);
  }
  return controller;
}

// Collects one patient's jaw. The teeth hang from an anchor inside the figure's rig, so the figure
// must be built first; with no figure or no such part, the error is logged and mt_parent stays
// null while the tooth lists are still filled.
S_ZubInfo Layout(const Json& teeth, C_CharacterGame* figure) {
  S_ZubInfo info;
  info.ms_character = Str(teeth, "character");
  info.m_zubForma = Int(teeth, "jawForm", 0);
  eng::GameObject* anchor = figure ? figure->gameObject().FindChild(Str(teeth, "mouthAnchor")) : nullptr;
  if (!anchor) eng::Log::Error("scene: no mouth anchor for " + info.ms_character);
  info.mt_parent = anchor ? &anchor->transform() : nullptr;
  // Each tooth adds one item to each of the five lists, so the same index gives its position,
  // rotation, pictures and flips. Anything added here must keep them equally long.
  for (const Json& t : Array(teeth, "teeth")) {
    info.m_posZub.push_back(V3(t, "pos"));
    info.m_rotateZub.push_back(Num(t, "rot"));
    info.ms_zub.push_back(eng::Sprite::Load(Str(t, "sprite")));
    info.ms_helpZub.push_back(eng::Sprite::Load(Str(t, "help")));
    info.s_flip.push_back({Flag(t, "flipX"), Flag(t, "flipY"), Flag(t, "flipXHelp"), Flag(t, "flipYHelp")});
  }
  return info;
}

// Creates one shared set of teeth under the mouth and, apart from it, one layout per patient. The
// objects start without pictures, since those belong to the layouts.
C_ZubController* BuildTeeth(eng::GameObject* level, const Json& characters, C_CharacterControllerGame* figures,
                            int order) {
  eng::GameObject* go = eng::GameObject::Create("Teeth", level);
  auto* teeth = go->AddComponent<C_ZubController>();
  eng::GameObject* mouth = eng::GameObject::Create("Mouth", go);
  teeth->mt_trans = &mouth->transform();
  Json catalogue = Load("Game/Zub/teeth");
  Reading reading("Game/Zub/teeth.json");
  int count = Count(catalogue, "count", 12, kMaxTeeth);
  for (int i = 0; i < count; ++i) {
    eng::GameObject* zgo = SpriteObject("Zub" + std::to_string(i), mouth, "", {0, 0, 0}, order);
    auto* zub = zgo->AddComponent<C_Zub>();
    zub->mt_trans = &zgo->transform();
    zub->mt_parentStart = &mouth->transform();
    zub->ms_sr = zgo->GetComponent<eng::SpriteRenderer>();
    zub->m_idZub = i;
    // The camera looks along +z, so a z of -0.01 puts the help picture slightly in front of its
    // tooth, and the order one higher draws it on top. As a child of the tooth it moves along with
    // it.
    eng::GameObject* hgo = SpriteObject("Help", zgo, "", {0, 0, -0.01f}, order + 1);
    auto* help = hgo->AddComponent<C_HelpZub>();
    help->ms_sr = hgo->GetComponent<eng::SpriteRenderer>();
    help->ma_anim = hgo->AddComponent<eng::Animator>();
    help->ma_anim->SetController("Game/Zub/Help");
    zub->c_help = help;
    teeth->c_zub.push_back(zub);
  }
  // Indexed by patient like c_character; a patient without data keeps a default-constructed
  // layout.
  teeth->s_zubInfo.resize(kCharacterCount);
  Reading characterReading("Game/Characters/characters.json");
  for (const Json& c : Array(characters, "characters")) {
    int index = Int(c, "index", -1);
    if (index < 0 || index >= kCharacterCount) continue;
    std::string layout = Str(c, "teeth");
    // Inside the loop the file being read is this patient's layout, so messages raised in Layout
    // can name it instead of the characters file.
    Reading layoutReading(layout + ".json");
    teeth->s_zubInfo[index] = Layout(Load(layout), figures->c_character[index]);
  }
  return teeth;
}

C_ProgressBar* BuildBar(eng::GameObject* level, const Json& data, int order) {
  eng::GameObject* go = eng::Rig::Build(Str(data, "rig"), level);
  if (!go) go = eng::GameObject::Create("Progress", level);
  go->transform().setLocalPosition({0, Num(data, "y"), Num(data, "z")});
  RaiseOrder(go, order);
  auto* bar = go->AddComponent<C_ProgressBar>();
  bar->mt_trans = &go->transform();
  // The mask part is not drawn: its alpha decides where the fill shows.
  if (eng::GameObject* m = go->FindChild("Mask")) {
    auto* picture = m->GetComponent<eng::SpriteRenderer>();
    auto* mask = m->AddComponent<eng::SpriteMask>();
    if (picture) {
      mask->sprite = picture->sprite;
      // Switching off the renderer keeps the mask's shape from being drawn as a picture; its
      // sprite was copied into the mask just before. The fill part is then tied to this mask, so
      // the mask must exist first.
      picture->enabled = false;
    }
    bar->ms_mask = mask;
    if (eng::GameObject* fill = go->FindChild("Fill"))
      if (auto* sr = fill->GetComponent<eng::SpriteRenderer>()) sr->mask = mask;
  }
  if (eng::GameObject* i = go->FindChild("Icon")) {
    auto* icon = i->AddComponent<C_ProgressIcon>();
    icon->mt_trans = &i->transform();
    icon->ms_icon = i->GetComponent<eng::SpriteRenderer>();
    // A rig may supply the icon part without a picture of its own. It then gets a renderer here,
    // three orders above the bar's base so that it shows over the bar's parts.
    if (!icon->ms_icon) {
      icon->ms_icon = i->AddComponent<eng::SpriteRenderer>();
      icon->ms_icon->sortingOrder = order + 3;
    }
    bar->c_icons = icon;
  }
  return bar;
}

// Falls back to an empty object when the rig is missing, so the instrument controller still
// receives a tray. Without a "Drop" part, mt_drop keeps its initial value.
C_Tarelka* BuildTray(eng::GameObject* level, const Json& data, int order) {
  eng::GameObject* go = eng::Rig::Build(Str(data, "rig"), level);
  if (!go) go = eng::GameObject::Create("Tray", level);
  go->transform().setLocalPosition({0, Num(data, "y"), Num(data, "z")});
  RaiseOrder(go, order);
  auto* tray = go->AddComponent<C_Tarelka>();
  tray->mt_trans = &go->transform();
  // The tray's middle sits on the screen's edge; objects go onto its visible half.
  if (eng::GameObject* drop = go->FindChild("Drop")) tray->mt_drop = &drop->transform();
  // The component's own value is the fallback, so data without a "dropArea" changes nothing.
  tray->m_dropArea = V2(data, "dropArea", tray->m_dropArea);
  return tray;
}

}  // namespace

// Builds the room from back to front and fills the caller's figures pointer on the way. The order
// of calls matters: the teeth look up anchors in the figures, and the scenarios need the figures,
// teeth, tray, plate and both controllers.
C_MG_Game* BuildTreatmentRoom(eng::GameObject* parent, const Json& game, const Json& characters,
                              C_CharacterControllerGame*& figures) {
  const Json& data = game.value("treatmentRoom", Json::object());
  eng::GameObject* level = eng::GameObject::Create("Game", parent);
  auto* room = level->AddComponent<C_MG_Game>();
  const Json& backdrop = data.value("backdrop", Json::object());
  SpriteObject("Backdrop", level, Str(backdrop, "sprite"), V3(backdrop, "pos"), Order(game, "treatment"));
  // The seat lies one order above the backdrop and the table two, as BuildChair adds one more for
  // it.
  room->c_chair = BuildChair(level, data, Order(game, "treatment") + 1);
  figures = BuildFigures(level, characters, data, Order(game, "figure"));
  room->c_zubController = BuildTeeth(level, characters, figures, Order(game, "teeth"));
  room->c_problemController = eng::GameObject::Create("Problems", level)->AddComponent<C_ProblemController>();

  eng::GameObject* tools = eng::GameObject::Create("Instruments", level);
  auto* instruments = tools->AddComponent<C_InstrumentController>();
  room->c_instrument = instruments;
  const Json& plateData = data.value("plate", Json::object());
  eng::GameObject* plate =
      SpriteObject("Plate", tools, Str(plateData, "sprite"), {0, 0, Num(plateData, "z")}, Order(game, "plate"));
  instruments->c_plateInstrument = plate->AddComponent<C_PlateInstrument>();
  instruments->c_plateInstrument->mt_trans = &plate->transform();
  instruments->c_tarelka = BuildTray(level, data.value("tray", Json::object()), Order(game, "plate"));
  room->c_progress = BuildBar(level, data.value("bar", Json::object()), Order(game, "bar"));

  S_TreatmentParts parts;
  // These shared parts are what the problems and tools get to work with, so they must be set
  // before BuildScenarios runs.
  parts.shared.figures = figures->c_character;
  parts.shared.teeth = room->c_zubController;
  parts.shared.tray = instruments->c_tarelka;
  parts.plate = plate;
  parts.problems = room->c_problemController;
  parts.tools = instruments;
  parts.toolOrder = Order(game, "tools");
  parts.problemOrder = Order(game, "problems");
  parts.slots = data.value("plateSlots", Json::object());
  BuildScenarios(LoadScenarioTables(game), parts);
  return room;
}

}  // namespace scene
