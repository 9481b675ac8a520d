#include "game/Game/Problem/A_FadingProblem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/Problem/ProblemFeedback.h"

void A_FadingProblem::f_Work() {
  if (m_done) return;
  float dt = eng::Time::deltaTime();
  float a = f_Alpha() - kFadeSpeed * dt;
  problem_feedback::AddWork(dt * (1.0f - a) / problem_feedback::StepCount());
  f_SetAlpha(a);
  if (!f_Faded(a)) return;
  f_SetDone();
  f_Complete();
  problem_feedback::Spark(Trans());
}

float A_FadingProblem::f_Alpha() const { return ms_sr ? ms_sr->color.a : 0.0f; }

void A_FadingProblem::f_SetAlpha(float _alpha) {
  if (ms_sr) ms_sr->color = {1, 1, 1, _alpha};
}

void A_FadingProblem::f_Clear() {
  f_ActivCollider(false);
  f_SetAlpha(0.0f);
  gameObject().SetActive(false);
  f_SetUsedInstrument(false);
}
