/*
 * Each work call applies the new alpha through the virtual setter before testing it, and marks the
 * problem done ahead of the kind's own completion actions.
 */
#include "game/Game/Problem/A_FadingProblem.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/Problem/ProblemFx.h"

void A_FadingProblem::f_Work() {
  if (m_done) return;
  float a = problem_fx::FadeStep(*this, ms_sr);
  f_SetAlpha(a);
  if (!f_Faded(a)) return;
  f_SetDone();
  f_Complete();
  problem_fx::Spark(Trans());
}

void A_FadingProblem::f_SetAlpha(float _alpha) {
  if (ms_sr) ms_sr->color = {1, 1, 1, _alpha};
}

void A_FadingProblem::f_Clear() {
  f_ActivCollider(false);
  f_SetAlpha(0.0f);
  gameObject().SetActive(false);
  f_SetUsedInstrument(false);
}
