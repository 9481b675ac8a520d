/*
 * Gives problems their shared defaults: a reset that leaves them hidden and untouchable, a hint
 * passed on to the tooth, and a single way to become solved. m_done is cleared only by f_Init, and
 * until then it blocks the collider and repeated reports.
 */
#include "game/Game/Problem/C_Problem.h"

#include "engine/automation/EventTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/physics/BoxCollider.h"
#include "game/Game/Problem/ProblemFx.h"
#include "game/Game/Zub/C_Zub.h"
#include "game/Other/C_Curve.h"

namespace {
constexpr float kHelpSpeed = 2.0f;  // 0.5 s
}

void C_Problem::f_Init(eng::Transform* _startParent) {
  c_zub = nullptr;
  m_done = false;
  eng::Transform& t = Trans();
  if (_startParent) t.SetParent(_startParent, false);
  t.setLocalPosition({0, 0, 0});
  t.setLocalScale({1, 1, 1});
  t.setLocalEulerAngles({0, 0, 0});
  f_ActivCollider(false);
  gameObject().SetActive(false);
}

void C_Problem::f_SetUsedInstrument(bool _used) {
  if (c_zub) c_zub->f_Help(_used);
}

eng::Routine C_Problem::IEHelp() {
  co_await eng::TweenCurve(kHelpSpeed, C_Curve::f_GetCurve(1.0f, 1.1f, 1.0f, 0.5f), [this](float v) {
    Trans().setLocalScale({v, v, 1.0f});
  });
}

// The one-frame wait makes this a coroutine that callers can await for kinds without an animation.
eng::Routine C_Problem::IEWork() { co_await eng::NextFrame{}; }

void C_Problem::f_ActivCollider(bool _activ) {
  if (_activ && m_done) return;
  if (mc_collider) mc_collider->enabled = _activ;
}

void C_Problem::f_SetDone() {
  if (m_done) return;
  // Set before the reports, so a nested call from them returns at once.
  m_done = true;
  eng::EventTrace::Emit("solved", {{"problem", m_traceId}, {"class", f_ClassName()}});
  problem_fx::Solved(*this);
}
