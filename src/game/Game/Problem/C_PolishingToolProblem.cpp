/*
 * Drives the tooth's tint and the alpha of both markers from one progress value, m_step. The tooth
 * is taken over from the tube problem, which must therefore be placed first. Going from 0 to 1 at
 * 0.3 per second takes about 3.3 seconds of contact.
 */
#include "game/Game/Problem/C_PolishingToolProblem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/Problem/C_TubeProblem.h"
#include "game/Game/Problem/ProblemFx.h"
#include "game/Game/Problem/ToothPlacement.h"
#include "game/Game/Zub/C_Zub.h"

void C_PolishingToolProblem::f_SetUsedProblem() {
  eng::Transform& t = Trans();
  if (c_problem) {
    c_zub = c_problem->c_zub;
    if (c_zub) t.SetParent(&problem_fx::ToothTrans(*c_zub), false);
  } else {
    // Without its tube problem it polishes a tooth of its own.
    eng::Log::Error("problems: C_PolishingToolProblem has no tube problem; it takes a tooth itself");
    tooth_placement::Take(*this, t);
  }
  if (c_zub) {
    c_zub->f_SetPolishing(true);
    t.setLocalPosition({0, 0, -0.1f});
    t.setLocalScale({1, 1, 1});
    t.setLocalEulerAngles({0, 0, 0});
  }
  m_step = 0.0f;
  if (ms_sr) ms_sr->color = eng::Color::White();
  gameObject().SetActive(true);
}

void C_PolishingToolProblem::f_Work() {
  if (m_done) return;
  float dt = eng::Time::deltaTime();
  m_step += kPolishSpeed * dt;
  if (m_step > 1.0f) {
    // Clamped so that the ShowStep call below reads the curves at exactly 1 on the last call.
    m_step = 1.0f;
    f_SetDone();
    f_SetUsedInstrument(false);
    gameObject().SetActive(false);
    problem_fx::Spark(Trans());
  }
  // At 0.15 against 0.3 per second, the bar is advanced by half of what m_step gains.
  problem_fx::Advance(*this, kBarSpeed * dt);
  ShowStep();
}

void C_PolishingToolProblem::ShowStep() {
  if (c_zub && c_zub->ms_sr) c_zub->ms_sr->color = {1, ac_colorG.Evaluate(m_step), ac_colorB.Evaluate(m_step), 1};
  float a = ac_color.Evaluate(m_step);
  if (c_problem && c_problem->ms_sr) c_problem->ms_sr->color.a = a;
  if (ms_sr) ms_sr->color.a = a;
}
