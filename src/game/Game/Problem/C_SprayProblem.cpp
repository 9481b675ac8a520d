/*
 * Fades a spot a little on each f_Work call and hides it once its alpha is below 0.2; f_Init
 * restores the full colour.
 */
#include "game/Game/Problem/C_SprayProblem.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/Problem/ProblemFx.h"

namespace {
constexpr float kGone = 0.2f;
}

void C_SprayProblem::f_Init(eng::Transform*) {
  if (ms_sr) ms_sr->color = {1, 1, 1, 1};
  c_zub = nullptr;
  m_done = false;
}

void C_SprayProblem::f_SetUsedProblem() {
  s_places.f_Lay(Trans());
  gameObject().SetActive(true);
}

void C_SprayProblem::f_Work() {
  // FadeStep only works out the new alpha, and SetAlpha below stores it. From 1 down to 0.2 takes
  // about 2.7 s of work.
  float a = problem_fx::FadeStep(*this, ms_sr);
  if (a < kGone) {
    f_SetDone();
    gameObject().SetActive(false);
    Trans().gameObject().SetActive(false);
    problem_fx::Spark(Trans());
  }
  problem_fx::SetAlpha(ms_sr, a);
}
