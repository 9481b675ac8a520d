/*
 * Runs a tooth pull as one long press handled by f_Ray, then by routines. While the tip rests on a
 * tooth, f_Ray sums the time; past one second TouchTooth takes the tooth and starts IEWork, which
 * owns the tool while m_work is set. Afterwards c_problem marks a tooth in the jaws, and f_Ray
 * looks for the tray instead. A release during the pull only sets m_up, which IEWork reads at its
 * end to choose between going home and giving the drag back.
 */
#include "game/Game/Instrument/C_Forceps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "game/Game/Instrument/ToolFx.h"
#include "game/Game/Problem/C_ForcepcProblem.h"
#include "game/Game/Problem/ProblemFx.h"
#include "game/Mananger/C_Sound.h"
#include "game/Other/C_Curve.h"
#include "game/UI/C_TouchController.h"

namespace {
constexpr float kTilt = 20.0f;
constexpr float kGrip = 1.0f;  // seconds on the tooth
constexpr float kPause = 0.2f;
constexpr int kGripEffect = 21;
constexpr int kPutDownEffect = 14;
}  // namespace

void C_Forceps::SetTilt(float z) { Trans().setLocalEulerAngles({0, 0, z}); }

void C_Forceps::f_Cloce() { s_jaws.SetLocal(0, 0); }

void C_Forceps::f_Init() {
  s_held.Restore();
  c_problem = nullptr;
  m_time = 0.0f;
  m_work = false;
  f_Cloce();
  C_Instrument::f_Init();
  SetTilt(0);
}

void C_Forceps::f_Down() {
  m_up = false;
  m_work = false;
  SetTilt(kTilt);
  m_time = 0.0f;
  m_timeWait = 0.0f;
  if (c_problem) {
    tool_fx::SlideTray(true);
    // The press has just switched the problems on again, so the held tooth must be taken out of
    // the ray's way to the tray.
    c_problem->f_ActivCollider(false);
  }
}

void C_Forceps::f_Muve(eng::Vec2 _pos) {
  // The forceps stay on the tooth while they pull it.
  if (!m_work) C_Instrument::f_Muve(_pos);
}

void C_Forceps::f_Drag() { f_Ray(); }

void C_Forceps::f_Up() {
  m_up = true;
  if (m_work) {
    // Nothing else may be touched until the pull has ended (it unlocks then).
    if (C_TouchController::_get) C_TouchController::_get->f_DoneTouch(false);
    return;
  }
  C_Instrument::f_Up();
  SetTilt(0);
  if (!c_problem) tool_fx::SlideTray(false);
}

bool C_Forceps::f_Ray() {
  eng::GameObject* hit = tool_fx::RayHit(mt_ray ? mt_ray->position() : Trans().position());
  if (!hit) return false;
  if (C_Problem* problem = tool_fx::ProblemOf(hit)) {
    // With a tooth already held, touching another one does nothing.
    if (!c_problem) TouchTooth(problem);
  } else if (c_problem && !m_work && tool_fx::TrayOf(hit)) {
    if (tool_fx::TrayWaitOver(m_timeWait)) DropOnTray();
  }
  return true;
}

void C_Forceps::TouchTooth(C_Problem* problem) {
  auto* tooth = dynamic_cast<C_ForcepcProblem*>(problem);
  if (!tooth || m_work) return;
  m_timeWait = 0.0f;
  m_time += eng::Time::deltaTime();
  // The sum grows only on drags over a tooth: 0.6 s, a slip off it and 0.5 s more in the same
  // press give 1.1 s and start the pull.
  if (m_time <= kGrip) return;
  c_problem = tooth->f_SetForcepc(mt_ray ? mt_ray : &Trans());
  if (eng::Transform* held = problem_fx::ProblemTrans(*c_problem).parent())
    s_held.Raise(held->gameObject(), gameObject());
  StartRoutine("IEWork", IEWork());
}

void C_Forceps::DropOnTray() {
  C_ForcepcProblem* problem = c_problem;
  // Cleared before f_Work, so the jaws already count as empty when the problem reacts.
  c_problem = nullptr;
  if (eng::Transform* held = problem_fx::ProblemTrans(*problem).parent()) tool_fx::PutOnTray(*held);
  problem->f_Work();
  f_Cloce();
}

eng::Routine C_Forceps::IEClac() {
  eng::Curve up = C_Curve::f_GetCurve(std::vector<float>{0, -25, 0, -25, -20});
  eng::Curve bottom = C_Curve::f_GetCurve(std::vector<float>{0, 25, 0, 25, 20});
  // Each jaw swings to 25 degrees twice and ends gripping at 20, in about half a second. The
  // lambdas hold the curves by reference, which works because this routine waits for the tween.
  co_await eng::Tween(
      2.0f, [&](float p) { s_jaws.SetLocal(up.Evaluate(p), bottom.Evaluate(p)); }, [&] { s_jaws.SetLocal(-20, 20); });
}

eng::Routine C_Forceps::IEWork() {
  m_work = true;
  C_Sound::Other(kGripEffect);
  co_await IEClac();
  co_await eng::Seconds{kPause};
  eng::Curve rock = C_Curve::f_GetCurve(std::vector<float>{15, 0, 15, 0, 15});
  co_await eng::TweenCurve(1.0f, rock, [this](float z) { SetTilt(z); });
  co_await IEClac();
  co_await eng::Seconds{kPause};
  if (c_problem)
    if (eng::Transform* held = problem_fx::ProblemTrans(*c_problem).parent()) held->setLocalPosition({0, 0, 0.2f});
  // The finger left during the pull: f_Up locked touch and skipped the glide home, so both are
  // made good here.
  if (m_up) {
    SetTilt(0);
    C_Sound::Other(kPutDownEffect);
    m_work = false;
    if (C_TouchController::_get) C_TouchController::_get->f_DoneTouch(true);
    StartRoutine("IEReturn", IEReturn());
    co_return;
  }
  // The press goes on, so a further tooth needs its own full second.
  m_time = 0.0f;
  m_work = false;
  if (C_TouchController::_get) C_TouchController::_get->f_SetTouch(this);
  tool_fx::SlideTray(true);
}
