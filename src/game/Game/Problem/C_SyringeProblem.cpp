/*
 * Runs a marker that a single f_Work call solves. With m_frame set, f_SetUsedProblem hangs it on a
 * free tooth; otherwise it keeps its place in the scene. The marker is shown by
 * f_SetUsedInstrument, which also starts the pulse.
 */
#include "game/Game/Problem/C_SyringeProblem.h"

#include "engine/core/GameObject.h"
#include "game/Game/Problem/ProblemFx.h"
#include "game/Game/Zub/C_Zub.h"
#include "game/Other/C_Curve.h"

namespace {
constexpr float kPulseSpeed = 2.0f;  // 0.5 s
constexpr int kLastUpperTooth = 5;
}  // namespace

void C_SyringeProblem::f_Init(eng::Transform* _startParent) {
  // Past this line the marker belongs to the scene, so _startParent is left unused and its parent
  // stays.
  if (m_frame) return C_Problem::f_Init(_startParent);
  StopRoutine("IEHelp");
  c_zub = nullptr;
  m_done = false;
  Trans().setLocalScale({1, 1, 1});
  f_ActivCollider(false);
  gameObject().SetActive(false);
}

void C_SyringeProblem::f_SetUsedProblem() {
  if (!m_frame) return;
  c_zub = problem_fx::FreeTooth("C_SyringeProblem");
  if (!c_zub) return;
  eng::Transform& t = Trans();
  t.SetParent(&problem_fx::ToothTrans(*c_zub), false);
  // Upper teeth get the marker above them, lower teeth below.
  float y = c_zub->m_idZub <= kLastUpperTooth ? 0.1f : -0.1f;
  // Tooth 5 puts the marker at y 0.1, tooth 6 at -0.1.
  t.setLocalPosition({-0.1f, y, -0.1f});
}

void C_SyringeProblem::f_SetUsedInstrument(bool _used) {
  StopRoutine("IEHelp");
  if (!_used || m_done) return;
  // The object is activated before the hint, because StartHint does nothing for an object that is
  // inactive in the hierarchy.
  gameObject().SetActive(true);
  problem_fx::StartHint(*this, IEHelp());
}

eng::Routine C_SyringeProblem::IEHelp() {
  co_await problem_fx::Forever(kPulseSpeed, C_Curve::f_GetCurve(1.0f, 1.2f, 1.0f, 0.5f), [this](float v) {
    Trans().setLocalScale({v, v, 1.0f});
  });
}

void C_SyringeProblem::f_Work() {
  StopRoutine("IEHelp");
  f_SetDone();
  problem_fx::Spark(Trans());
  gameObject().SetActive(false);
}
