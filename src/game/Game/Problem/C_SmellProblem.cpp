/*
 * Moves a cloud along random curves, one drift after another. f_SetUsedProblem centres it, makes
 * it opaque and picks the first drift; Update then advances m_time from 0 to 1 and has f_ResetMuve
 * choose the next drift at the end.
 */
#include "game/Game/Problem/C_SmellProblem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/Other/C_Curve.h"

namespace {
constexpr float kMinSpeed = 0.1f, kMaxSpeed = 0.3f;  // drift phase per second
constexpr float kReach = 0.1f;                       // drift target within +-0.1 of the origin
constexpr float kMinPeak = 0.8f, kMaxPeak = 1.2f;    // scale at mid-drift
}  // namespace

void C_SmellProblem::f_Init(eng::Transform*) {
  // Keeps its scene parent and place.
  c_zub = nullptr;
  m_done = false;
  f_ActivCollider(false);
  gameObject().SetActive(false);
}

void C_SmellProblem::f_SetUsedProblem() {
  Trans().setLocalPosition({0, 0, 0});
  f_SetAlpha(1.0f);
  f_ResetMuve();
  gameObject().SetActive(true);
}

void C_SmellProblem::f_ResetMuve() {
  m_time = 0.0f;
  // A speed of 0.1 makes a drift last 10 s, 0.3 about 3.3 s.
  m_speed = eng::Random::Range(kMinSpeed, kMaxSpeed);
  // Starting at the present position avoids a jump between drifts, while targets measured from the
  // origin keep the cloud from wandering off.
  eng::Vec3 p = Trans().localPosition();
  ac_muveX = C_Curve::f_GetCurve(p.x, eng::Random::Range(-kReach, kReach));
  ac_muveY = C_Curve::f_GetCurve(p.y, eng::Random::Range(-kReach, kReach));
  ac_scale = C_Curve::f_GetCurve(1.0f, eng::Random::Range(kMinPeak, kMaxPeak), 1.0f, 0.5f);
}

void C_SmellProblem::Update() {
  m_time += m_speed * eng::Time::deltaTime();
  // The reset puts m_time back to 0 before the curves are read, so this frame already shows the
  // new drift.
  if (m_time >= 1.0f) f_ResetMuve();
  float s = ac_scale.Evaluate(m_time);
  Trans().setLocalPosition({ac_muveX.Evaluate(m_time), ac_muveY.Evaluate(m_time), 0});
  Trans().setLocalScale({s, s, 1});
}

void C_SmellProblem::f_Complete() { gameObject().SetActive(false); }
