/*
 * Hangs a film on a free tooth at full alpha and leaves the fading to the base class. Without a
 * tooth it is shown where it is.
 */
#include "game/Game/Problem/C_WhiteningMachineProblem.h"

#include "engine/core/GameObject.h"
#include "game/Game/Problem/ProblemFx.h"
#include "game/Game/Problem/ToothPlacement.h"

void C_WhiteningMachineProblem::f_SetUsedProblem() {
  eng::Transform& t = Trans();
  if (tooth_placement::Take(*this, t)) {
    t.setLocalScale({1, 1, 1});
    t.setLocalPosition({0, 0, -0.1f});
  }
  f_SetAlpha(1.0f);
  gameObject().SetActive(true);
}
