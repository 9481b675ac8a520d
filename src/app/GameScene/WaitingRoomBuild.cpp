// The waiting room: the scrolling wall with its door, and the patient groups
// at their places (the room's data file comes with the art).

#include "app/GameScene/Build.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Rig.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Character/C_Character.h"
#include "game/Character/C_CharacterController.h"
#include "game/ChoiseCharacter/C_BGMuve.h"
#include "game/ChoiseCharacter/C_Door.h"
#include "game/ChoiseCharacter/C_MG_ChoiseCharacter.h"

namespace scene {
namespace {

// Returns the first match as a pointer into the caller's JSON, so characters must outlive its use;
// null means that no patient has this name.
const Json* FindCharacter(const Json& characters, const std::string& name) {
  for (const Json& c : Array(characters, "characters"))
    if (Str(c, "name") == name) return &c;
  return nullptr;
}

// The doorway lies on the wall; the leaf just under the patients, so that the
// chosen one walks in front of it and then steps between doorway and leaf.
C_Door* BuildDoor(eng::GameObject* room, const Json& data, int order, int patientOrder) {
  eng::Vec2 pos = V2(data, "pos");
  std::string inside = Str(data, "inside");
  // The doorway goes one order above the wall tiles, while the leaf below takes the order just
  // under the patients. The patients' order must leave room between the two for a patient to be
  // drawn there.
  if (!inside.empty()) SpriteObject("Doorway", room, inside, {pos.x, pos.y, -0.05f}, order + 1);
  const Json& frames = Array(data, "frames");
  // A first frame that is not a string gives an empty path, so the door starts without a picture.
  std::string first = frames.empty() || !frames[0].is_string() ? "" : frames[0].get<std::string>();
  eng::GameObject* go = SpriteObject("Door", room, first, {pos.x, pos.y, -0.1f}, patientOrder - 1);
  auto* door = go->AddComponent<C_Door>();
  door->ms_sr = go->GetComponent<eng::SpriteRenderer>();
  // Entries that are not strings are passed over, which moves the later frames down by one index.
  for (const Json& f : frames)
    if (f.is_string()) door->ms_sprite.push_back(eng::Sprite::Load(f.get<std::string>()));
  return door;
}

// Here room is the "waitingRoom" section of game.json, with settings common to the patients, while
// places comes from the group in the room's own file. A missing walk rig leaves an empty object
// that can still be touched, as the collider is added either way.
C_Character* BuildPatient(eng::GameObject* group, const Json& character, const Json& places, const Json& room,
                          int order) {
  std::string name = Str(character, "name");
  std::string walk = Str(character, "walk");
  eng::GameObject* go = eng::Rig::Build(walk, group);
  if (!go) go = eng::GameObject::Create(name, group);
  go->setName(name);
  RaiseOrder(go, order);
  auto* animator = go->AddComponent<eng::Animator>();
  const Json& box = room.value("patientCollider", Json::object());
  // By default the box is 0.8 high around a centre at 0.4, so it reaches from the patient's origin
  // up to 0.8 and not below it.
  eng::Vec2 size = V2(box, "size", {0.55f, 0.8f}), centre = V2(box, "center", {0, 0.4f});
  go->AddComponent<eng::BoxCollider>(eng::Vec3{size.x, size.y, 0.2f}, eng::Vec3{centre.x, centre.y, 0});
  auto* patient = go->AddComponent<C_Character>();
  patient->ma_anim = animator;
  auto controller = eng::AnimatorController::Load(walk);
  patient->ma_controller = {controller, controller};
  patient->mt_trans = &go->transform();
  // The group is remembered as the patient's starting parent.
  patient->mt_startParent = &group->transform();
  float z = Num(room, "patientZ", -1.0f);
  for (const Json& p : places) {
    // A place that is not an array or has fewer than two entries is skipped silently; one with two
    // entries that are not numbers is logged. Either way m_startPosWork gets shorter, so a place's
    // index there can differ from the one in the data.
    if (!p.is_array() || p.size() < 2) continue;
    if (!p[0].is_number() || !p[1].is_number()) {
      eng::Log::Error("scene: " + Reading::File() + ": a place of " + name + " is not [x, y]: " + p.dump());
      continue;
    }
    patient->m_startPosWork.push_back({p[0].get<float>(), p[1].get<float>(), z});
  }
  patient->e_character = static_cast<E_Character>(Int(character, "index", 0));
  // The patient's own pace times a scale for the whole room: 1.5 with a scale of 0.5 gives 0.75.
  // Either one missing counts as 1.
  patient->m_speed = Num(character, "speed", 1.0f) * Num(room, "patientSpeedScale", 1.0f);
  return patient;
}

}  // namespace

C_MG_ChoiseCharacter* BuildWaitingRoom(eng::GameObject* parent, const Json& game, const Json& characters,
                                       C_CharacterController*& controller) {
  const Json& data = game.value("waitingRoom", Json::object());
  std::string roomPath = Str(data, "room", "Game/ChoiseCharacter/room");
  Json room = Load(roomPath);
  // Replaces game.json as the file named in messages, since the places that BuildPatient complains
  // about come from the room's file.
  Reading reading(roomPath + ".json");
  int order = Order(game, "room"), patientOrder = Order(game, "patients");

  eng::GameObject* level = eng::GameObject::Create("ChoiseCharacter", parent);
  auto* choise = level->AddComponent<C_MG_ChoiseCharacter>();
  eng::GameObject* wall = eng::GameObject::Create("Room", level);
  auto* bg = wall->AddComponent<C_BGMuve>();
  choise->c_bg = bg;
  bg->mt_trans = &wall->transform();
  for (const Json& tile : Array(room, "tiles")) {
    eng::Vec2 pos = V2(tile, "pos");
    SpriteObject("Tile", wall, Str(tile, "sprite"), {pos.x, pos.y, 0}, order);
  }
  float width = Num(room, "width", 6.0f), height = Num(room, "height", 2.0f);
  // In front of the patients: a touch takes the room; a tap then looks behind it for a patient.
  float touchZ = Num(data, "roomTouchZ", -2.0f);
  // The wall's origin is its left edge, so the box is centred at half the width: a width of 6
  // covers x from 0 to 6.
  bg->mc_collider =
      wall->AddComponent<eng::BoxCollider>(eng::Vec3{width, height, 0.2f}, eng::Vec3{width / 2, 0, touchZ});
  // Without a "target" the scroll target is the right edge of the wall. It is a child of the wall,
  // as are the door and the patient groups, so they move together when the wall scrolls.
  eng::Vec2 target = V2(room, "target", {width, 0});
  eng::GameObject* end = eng::GameObject::Create("Target", wall);
  end->transform().setLocalPosition({target.x, target.y, 0});
  bg->mt_target = &end->transform();
  bg->c_door = BuildDoor(wall, room.value("door", Json::object()), order, patientOrder);
  const Json& scroll = data.value("startScroll", Json::object());
  bg->m_speedMuveStart = Num(scroll, "speed", 0.35f);
  bg->ac_muveStart = CurveOf(scroll, "ease", eng::Curve({{0, 0}, {1, 1}}));

  // Set through the reference argument so that BuildGameScene can pass it on to the manager.
  controller = level->AddComponent<C_CharacterController>();
  for (const Json& g : Array(room, "groups")) {
    eng::Vec2 pos = V2(g, "pos");
    eng::GameObject* group = eng::GameObject::Create(Str(g, "label", "Group"), wall);
    group->transform().setLocalPosition({pos.x, pos.y, 0});
    S_CharacterChoise choice;
    choice.ms_characterPos = Str(g, "label");
    for (const Json& n : Array(g, "patients")) {
      // An entry that is not a string is treated like an unknown name: it is logged and skipped,
      // and the rest of the group is still built.
      const Json* character = n.is_string() ? FindCharacter(characters, n.get<std::string>()) : nullptr;
      if (!character) {
        eng::Log::Error("scene: the waiting room names an unknown patient " + n.dump());
        continue;
      }
      // Each patient of a group receives the group's full list of places, not one place of its
      // own.
      choice.c_character.push_back(BuildPatient(group, *character, Array(g, "places"), data, patientOrder));
    }
    // A group is added even when none of its patients could be built, so group indices match the
    // order in the data.
    controller->c_character.push_back(std::move(choice));
  }
  return choise;
}

}  // namespace scene
