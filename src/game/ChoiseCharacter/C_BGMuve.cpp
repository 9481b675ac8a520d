/*
 * Scrolls the room between two x limits and tells a tap from a drag. f_Init sets the limits and
 * must run first, because f_Muve clamps every later move to them. A tap casts a ray, and the
 * patient it hits starts its walk and calls back into f_StartMuveWork. That scroll ends by handing
 * the patient the door through f_DoneMuve.
 */
#include "game/ChoiseCharacter/C_BGMuve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/Character/C_Character.h"
#include "game/ChoiseCharacter/C_Door.h"
#include "game/ChoiseCharacter/C_MG_ChoiseCharacter.h"
#include "game/Other/C_Curve.h"
#include "game/Other/ScreenEdge.h"
#include "game/UI/C_TouchController.h"

namespace {
constexpr float kTapDistance = 0.05f;
constexpr float kTapRayZ = -5.0f;
constexpr float kRayLength = 20.0f;
constexpr float kFarEndSlack = 0.1f;
}  // namespace

void C_BGMuve::f_Init() {
  float left = screen_edge::Left();
  float right = screen_edge::Right();
  float z = Trans().position().z;
  Trans().setPosition({left, 0.0f, z});
  // Read after the room has moved to the left edge, so a target inside the room is measured from
  // there.
  float target = mt_target ? mt_target->position().x : left;
  // x is the near limit and y the far, smaller one. With edges at -2 and 2 and the target at 6,
  // the far limit is 2 - 8 = -6, which brings the target to the right edge.
  m_maxPos = {left, right - std::fabs(left - target)};
  // The room starts at the far end, so that the opening scroll has a way to travel.
  Trans().setPosition({m_maxPos.y, 0.0f, z});
  if (c_door) c_door->f_Init();
}

void C_BGMuve::f_Muve(float _x) {
  float x = std::clamp(_x, m_maxPos.y, m_maxPos.x);
  Trans().setPosition({x, 0.0f, Trans().position().z});
}

eng::Routine C_BGMuve::IEMuveStart() {
  eng::Curve move = C_Curve::f_GetCurve(Trans().position().x, m_maxPos.x);
  co_await eng::Tween(m_speedMuveStart, [&](float p) { f_Muve(move.Evaluate(ac_muveStart.Evaluate(p))); });
}

void C_BGMuve::f_Down(eng::Vec2 _pos) {
  // First stop the opening scroll, so that the grab is taken where the room is
  // and the drag carries on from there.
  if (C_MG_ChoiseCharacter::_get) C_MG_ChoiseCharacter::_get->f_TakeRoom();
  m_muve = _pos.x;
  // The room's offset from the finger: a grab at 1 with the room at -3 gives -4, and a drag to 0.5
  // puts the room at -3.5.
  m_clik = Trans().position().x - _pos.x;
}

void C_BGMuve::f_Drag(eng::Vec2 _pos) { f_Muve(_pos.x + m_clik); }

void C_BGMuve::f_Up(eng::Vec2 _pos) {
  if (std::fabs(m_muve - _pos.x) >= kTapDistance) return;  // a scroll
  // The room's own collider is off during the ray, so it cannot be hit in place of a patient.
  if (mc_collider) mc_collider->enabled = false;
  f_Ray({_pos.x, _pos.y, kTapRayZ});
  if (mc_collider) mc_collider->enabled = true;
}

void C_BGMuve::f_Ray(eng::Vec3 _pos) {
  eng::RaycastHit hit;
  if (!eng::Physics::Raycast(_pos, eng::Vec3{0, 0, 1}, kRayLength, hit)) return;
  auto* character = hit.collider->gameObject().GetComponent<C_Character>();
  if (!character) return;
  // Locked before the walk starts, so that a second tap cannot choose another patient.
  C_TouchController::Lock();
  character->f_Clik();
}

void C_BGMuve::f_StartMuveWork(C_Character* _character) { StartRoutine("IEMuveWork", IEMuveWork(_character)); }

eng::Routine C_BGMuve::IEMuveWork(C_Character* _character) {
  if (c_door) c_door->f_Open(true);
  float speed = _character->m_speed;
  // Stops within 0.1 of the far limit, at about -5.9 for a limit of -6. The patient's m_speed must
  // be positive, or the loop never ends.
  while (Trans().position().x > m_maxPos.y + kFarEndSlack) {
    f_Muve(Trans().position().x - speed * eng::Time::deltaTime());
    co_await eng::NextFrame{};
  }
  _character->f_DoneMuve(c_door);
}
