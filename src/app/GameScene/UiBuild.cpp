// Corner buttons under their side anchors, and the game's black fade.

#include "app/GameScene/Build.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ScreenCover.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Other/C_Fader.h"
#include "game/UI/C_Button.h"
#include "game/UI/C_UI.h"

namespace scene {
namespace {

// A missing or unknown role becomes quit, so a misspelt role in the data gives a quit button, not
// an error.
E_Button RoleOf(const std::string& role) {
  if (role == "setting") return E_Button::setting;
  if (role == "back") return E_Button::back;
  return E_Button::quit;
}

}  // namespace

C_UI* BuildUi(eng::GameObject* parent, const Json& game) {
  const Json& data = game.value("ui", Json::object());
  int order = Order(game, "ui");
  float z = Num(data, "anchorZ", -6.0f);
  eng::GameObject* go = eng::GameObject::Create("UI", parent);
  auto* ui = go->AddComponent<C_UI>();
  eng::GameObject* left = eng::GameObject::Create("Left", go);
  eng::GameObject* right = eng::GameObject::Create("Right", go);
  // Both anchors start at x 0 and differ only in name here; C_UI receives their transforms, and
  // the buttons' positions are relative to them.
  left->transform().setLocalPosition({0, 0, z});
  right->transform().setLocalPosition({0, 0, z});
  ui->mt_left = &left->transform();
  ui->mt_right = &right->transform();
  // One slot per role, indexed by the value of E_Button, which must therefore stay within 0..2. A
  // role without a button stays null; if two buttons share a role, the later one takes the slot.
  ui->c_button.assign(3, nullptr);
  for (const Json& b : Array(data, "buttons")) {
    E_Button role = RoleOf(Str(b, "role"));
    eng::Vec2 pos = V2(b, "pos");
    // Anything other than "right", including a missing side, puts the button on the left.
    eng::GameObject* anchor = Str(b, "side") == "right" ? right : left;
    eng::GameObject* bgo =
        SpriteObject(std::string("Button ") + E_ButtonName(role), anchor, Str(b, "sprite"), {pos.x, pos.y, 0}, order);
    float size = Num(b, "size", 0.3f);
    auto* collider = bgo->AddComponent<eng::BoxCollider>(eng::Vec3{size, size, 0.2f});
    auto* button = bgo->AddComponent<C_Button>();
    button->e_enum = role;
    button->mt_trans = &bgo->transform();
    button->mc_collider = collider;
    ui->c_button[static_cast<size_t>(role)] = button;
  }
  return ui;
}

C_Fader* BuildFader(eng::GameObject* parent, const Json& game) {
  const Json& data = game.value("fader", Json::object());
  // With the default depths the camera stands at -10, the fade at -9 and the button anchors at -6,
  // so the fade lies between the camera and the buttons.
  eng::GameObject* go =
      SpriteObject("Fader", parent, Str(data, "sprite"), {0, 0, Num(data, "z", -9.0f)}, Order(game, "fade"));
  go->AddComponent<eng::ScreenCover>();
  auto* fader = go->AddComponent<C_Fader>();
  fader->m_spRen = go->GetComponent<eng::SpriteRenderer>();
  return fader;
}

}  // namespace scene
