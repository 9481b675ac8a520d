#include "game/Character/C_Character.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Character/C_CharacterControllerGame.h"
#include "game/ChoiseCharacter/C_BGMuve.h"
#include "game/ChoiseCharacter/C_Door.h"
#include "game/ChoiseCharacter/C_MG_ChoiseCharacter.h"
#include "game/Mananger/C_GameMananger.h"
#include "game/Mananger/C_Sound.h"
#include "game/Other/C_Curve.h"

namespace {
constexpr int kChosenEffect = 1;
constexpr int kChosenVoice = 3;
constexpr int kFootsteps = 0;
constexpr float kWalkSpeed = 0.7f;
constexpr float kWalkZ = -3.0f;
constexpr eng::Vec2 kWalkTarget{0.0f, -0.45f};
constexpr float kDoorSpeed = 0.4f;
constexpr float kDoorX = 1.5f;  // without a door
// Stepping into the doorway, behind the leaf: 0.4 s, smaller and a little
// higher as it goes in, so that its feet end above the sill.
constexpr float kStepInSpeed = 2.5f;
constexpr float kStepInScale = 0.85f;
constexpr float kStepInRise = 0.08f;
}  // namespace

void C_Character::f_Init() {
  StopAllRoutines();
  m_layer.Restore();
  if (mt_startParent) Trans().SetParent(mt_startParent, false);
  A_Animation::f_Init();
}

void C_Character::f_Activ(bool _leftPos) {
  size_t place = _leftPos ? 0 : 1;
  if (place < m_startPosWork.size()) Trans().setLocalPosition(m_startPosWork[place]);
  f_Activ();
}

void C_Character::f_Clik() {
  if (C_MG_ChoiseCharacter::_get) C_MG_ChoiseCharacter::_get->f_ChoiseCharacter(e_character);
  C_Sound::Other(kChosenEffect);
  C_Sound::Voice(kChosenVoice);
  StartRoutine("IEMuve", IEMuve());
}

eng::Routine C_Character::IEMuve() {
  C_Sound::Loop(kFootsteps, true);
  f_SetAnimation(E_Animation::Walk);
  // Off the scrolling room, so that it walks on screen while the room moves.
  if (C_MG_ChoiseCharacter::_get) Trans().SetParent(&C_MG_ChoiseCharacter::_get->transform(), true);
  if (C_MG_ChoiseCharacter::_get && C_MG_ChoiseCharacter::_get->c_bg)
    C_MG_ChoiseCharacter::_get->c_bg->f_StartMuveWork(this);
  eng::Vec3 from = Trans().position();
  eng::Curve x = C_Curve::f_GetCurve(from.x, kWalkTarget.x);
  eng::Curve y = C_Curve::f_GetCurve(from.y, kWalkTarget.y);
  co_await eng::Tween(kWalkSpeed, [&](float p) { Trans().setPosition({x.Evaluate(p), y.Evaluate(p), kWalkZ}); });
}

void C_Character::f_DoneMuve(C_Door* _door) {
  StopAllRoutines();
  StartRoutine("IEDoneMuve", IEDoneMuve(_door));
}

eng::Routine C_Character::IEDoneMuve(C_Door* _door) {
  // To the middle of the doorway, wherever the door stands on this screen.
  float doorX = _door ? _door->transform().position().x : kDoorX;
  eng::Curve x = C_Curve::f_GetCurve(Trans().position().x, doorX);
  co_await eng::Tween(kDoorSpeed, [&](float p) {
    eng::Vec3 pos = Trans().position();
    Trans().setPosition({x.Evaluate(p), pos.y, pos.z});
  });
  co_await IEStepIn(_door);
  C_Sound::Loop(kFootsteps, false);
  if (_door) _door->f_Open(false);
  if (C_GameMananger::_get) C_GameMananger::_get->f_ChoiseGame(1);
}

eng::Routine C_Character::IEStepIn(C_Door* _door) {
  // Between the bright room and the leaf, so that the closing door hides it.
  if (_door && _door->ms_sr) m_layer.Under(Trans(), _door->ms_sr->sortingOrder);
  eng::Vec3 from = Trans().position();
  eng::Curve y = C_Curve::f_GetCurve(from.y, from.y + kStepInRise);
  eng::Curve scale = C_Curve::f_GetCurve(1.0f, kStepInScale);
  co_await eng::Tween(kStepInSpeed, [&](float p) {
    Trans().setPosition({from.x, y.Evaluate(p), from.z});
    m_layer.Scale(scale.Evaluate(p));
  });
}

bool C_Character::f_IsTarget() const { return gameObject().activeInHierarchy(); }

std::string C_Character::f_TargetName() const { return std::string("patient:") + E_CharacterName(e_character); }

eng::Vec3 C_Character::f_TargetPosition() const { return C_Targets::AreaCentre(*this); }
