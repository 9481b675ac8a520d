/*
 * Passes a problem's effects on to the singletons for the bar, the sparks, the teeth and the
 * problem list. It keeps no state and checks `_get` on each call; when that is null, the effects
 * are skipped, the step count is 1 and no tooth is taken.
 */
#include "game/Game/Problem/ProblemFeedback.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Game/C_Particle.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Game/Problem/C_ProblemController.h"
#include "game/Game/Progress/C_ProgressBar.h"
#include "game/Game/Zub/C_Zub.h"
#include "game/Game/Zub/C_ZubController.h"

namespace problem_feedback {

void AddWork(float value) {
  if (C_ProgressBar::_get) C_ProgressBar::_get->f_SetNewCurve(value);
}

void AddStep() {
  if (C_ProgressBar::_get) C_ProgressBar::_get->f_AddProgress();
}

void Spark(const eng::Transform& at) {
  eng::Vec3 p = at.position();
  if (C_Particle::_get) C_Particle::_get->f_SetClik(p.x, p.y);
}

float StepCount() {
  int n = C_ProblemController::_get ? C_ProblemController::_get->f_GetStepProgress() : 1;
  return n > 1 ? static_cast<float>(n) : 1.0f;  // an empty step must not divide by zero
}

eng::Transform& ToothTransform(C_Zub& zub) { return zub.mt_trans ? *zub.mt_trans : zub.transform(); }

C_Zub* TakeTooth(C_Problem& problem, eng::Transform& problem_trans) {
  C_Zub* zub = C_ZubController::_get ? C_ZubController::_get->f_GetZub() : nullptr;
  // Written even when no tooth was found, so that an earlier tooth does not stay in c_zub.
  problem.c_zub = zub;
  // With false the local pose is kept, so the problem moves in the world along with its new
  // parent.
  if (zub) problem_trans.SetParent(&ToothTransform(*zub), false);
  return zub;
}

}  // namespace problem_feedback
