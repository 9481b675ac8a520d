#include "game/Game/Problem/C_AirToolProblem.h"

#include "engine/core/GameObject.h"

void C_AirToolProblem::f_Init(eng::Transform*) {
  // Keeps its parent and transform: the scene put it where the tool goes.
  c_zub = nullptr;
  m_done = false;
  f_ActivCollider(false);
  gameObject().SetActive(false);
}

void C_AirToolProblem::f_SetUsedProblem() {
  s_places.f_Lay(Trans());
  gameObject().SetActive(true);
}
