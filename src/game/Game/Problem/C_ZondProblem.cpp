/*
 * Links the stages of one tooth. The first stage takes the tooth and later ones copy c_zub from
 * c_problem, so the first has to be set up before them. Stage 2 skips the base class's fade and is
 * finished by one f_Work call.
 */
#include "game/Game/Problem/C_ZondProblem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/Problem/ProblemFx.h"
#include "game/Game/Problem/ToothPlacement.h"

namespace {
constexpr int kLastStage = 2;
constexpr int kTurns = 360;  // whole degrees 0..359
}  // namespace

void C_ZondProblem::f_Init(eng::Transform* _startParent) {
  if (FirstStage()) {
    C_Problem::f_Init(_startParent);
    return;
  }
  c_zub = nullptr;
  m_done = false;
  f_ActivCollider(false);
  gameObject().SetActive(false);
}

void C_ZondProblem::f_SetUsedProblem() {
  // A problem that already has its tooth is left as it is, so a repeated call neither takes a
  // second tooth nor restores the alpha.
  if (c_zub) return;
  eng::Transform& t = Trans();
  if (FirstStage()) {
    if (tooth_placement::Take(*this, t)) {
      t.setLocalPosition({0, 0, -0.1f});
      t.setLocalScale({1, 1, 1});
      t.setLocalEulerAngles({0, 0, static_cast<float>(eng::Random::Range(0, kTurns))});
    }
  } else {
    // c_problem cannot be null here, since FirstStage() is true without it.
    c_zub = c_problem->c_zub;
  }
  if (ms_sr) ms_sr->enabled = true;
  f_SetAlpha(1.0f);
  gameObject().SetActive(true);
}

void C_ZondProblem::f_Work() {
  if (m_idStep != kLastStage || m_done) return A_FadingProblem::f_Work();
  f_SetDone();
  f_Complete();
  problem_fx::Spark(Trans());
}

void C_ZondProblem::f_Complete() {
  f_ActivCollider(false);
  f_SetUsedInstrument(false);
  if (ms_sr) ms_sr->enabled = false;
  // Turning off the first stage's object would also hide the later stages under it, so only its
  // sprite is disabled.
  if (!FirstStage()) gameObject().SetActive(false);
}
