/*
 * Places the spot for the patient in use. f_SetUsedProblem has s_info show the pictures and hangs
 * the spot under the part it returns, and f_Init hides it again.
 */
#include "game/Game/Problem/C_ScanerProblem.h"

#include "engine/core/GameObject.h"
#include "game/Character/C_CharacterControllerGame.h"

namespace {
constexpr float kSpotZ = -2.0f;
}

void C_ScanerProblem::f_Init(eng::Transform* _startParent) {
  c_zub = nullptr;
  m_done = false;
  if (_startParent) Trans().SetParent(_startParent, false);
  f_ActivCollider(false);
  gameObject().SetActive(false);
}

void C_ScanerProblem::f_SetUsedProblem() {
  auto* figures = C_CharacterControllerGame::_get;
  int p = figures ? static_cast<int>(figures->e_usedCharacter) : 0;
  eng::Transform& t = Trans();
  // The parent is changed before the pose is set, since the local values below are measured from
  // it.
  if (eng::Transform* parent = s_info.f_Activ(p)) t.SetParent(parent, false);
  // A patient outside the list gets the parent's origin.
  eng::Vec2 pos = p >= 0 && p < static_cast<int>(m_pos.size()) ? m_pos[static_cast<size_t>(p)] : eng::Vec2{0, 0};
  t.setLocalPosition({pos.x, pos.y, kSpotZ});
  t.setLocalScale({1, 1, 1});
  t.setLocalEulerAngles({0, 0, 0});
  gameObject().SetActive(true);
}
