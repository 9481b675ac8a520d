/*
 * Runs a stain that first grows and is then faded away. f_Init leaves it active at scale 0,
 * f_LayOn moves it to its cut, and f_Activ grows it while mt_flux shrinks. f_WorkBool fades it and
 * returns true on the call that takes its alpha below 0.2.
 */
#include "game/Game/Problem/C_WaddingProblem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/Problem/ProblemFx.h"
#include "game/Mananger/C_Sound.h"

namespace {
constexpr int kGrowEffect = 23;
constexpr float kGrowSpeed = 0.5f;  // 2 s
constexpr float kGone = 0.2f;
}  // namespace

void C_WaddingProblem::f_Init(eng::Transform*) {
  StopRoutine("IEActiv");
  c_zub = nullptr;
  m_done = false;
  // Scale 0, not an inactive object, is what hides the stain until f_Activ.
  Trans().setLocalScale({0, 0, 1});
  if (mt_flux) {
    mt_flux->setLocalScale({1, 1, 1});
    mt_flux->gameObject().SetActive(true);
  }
  if (ms_sr) ms_sr->color = {1, 1, 1, 1};
  f_ActivCollider(false);
  gameObject().SetActive(true);
}

void C_WaddingProblem::f_SetUsedProblem() { gameObject().SetActive(true); }

void C_WaddingProblem::f_LayOn(const eng::Transform& _cut) {
  // The parent comes first: changing it keeps the local pose, which would shift a world position
  // set earlier.
  Trans().SetParent(_cut.parent(), false);
  Trans().setPosition(_cut.TransformPoint(m_onCut));
}

void C_WaddingProblem::f_Activ() {
  C_Sound::Other(kGrowEffect);
  StartRoutine("IEActiv", IEActiv());
}

eng::Routine C_WaddingProblem::IEActiv() {
  co_await eng::Tween(
      kGrowSpeed,
      [this](float p) {
        // The two scales add up to 1: at p = 0.25 the stain is at 0.25 and mt_flux at 0.75.
        Trans().setLocalScale({p, p, 1});
        if (mt_flux) mt_flux->setLocalScale({1 - p, 1 - p, 1});
      },
      [this] {
        Trans().setLocalScale({1, 1, 1});
        if (mt_flux) mt_flux->gameObject().SetActive(false);
      });
}

bool C_WaddingProblem::f_WorkBool() {
  float a = problem_fx::FadeStep(*this, ms_sr);
  if (a < kGone) {
    f_SetDone();
    gameObject().SetActive(false);
    problem_fx::Spark(Trans());
    // Returning here skips SetAlpha, so the hidden stain keeps its last alpha until f_Init resets
    // the colour.
    return true;
  }
  problem_fx::SetAlpha(ms_sr, a);
  return false;
}
