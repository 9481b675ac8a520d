#include "game/Game/Progress/C_ProgressBar.h"

#include <cmath>

#include "engine/automation/EventTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/input/Input.h"
#include "game/Other/ScreenEdge.h"
#include "engine/render/SpriteMask.h"
#include "game/Game/C_Particle.h"
#include "game/Game/Problem/C_ProblemController.h"
#include "game/Game/Progress/C_ProgressIcon.h"
#include "game/Mananger/C_Sound.h"
#include "game/Other/C_Curve.h"

namespace {
constexpr float kOutBeyondEdge = 0.13f;
constexpr float kInShift = 0.26f;
constexpr float kSpeed = 3.0f;
constexpr float kDrainSpeed = 3.0f;
constexpr float kIdleSeconds = 5.0f;
constexpr float kPulseSpeed = 2.0f;
constexpr int kPulses = 3;
constexpr int kWrongToolVoices[] = {-1, -1, 6};
}  // namespace

void C_ProgressBar::f_Init() {
  Register(this);
  StopAllRoutines();
  m_waitWork = false;
  m_wait = 0.0f;
  SetScale(1.0f);
  m_stepWork = 0.0f;
  SetRadioValue(0.0f);
  if (c_icons) c_icons->f_Init();
  m_xPos = kOutBeyondEdge - screen_edge::Left();
  eng::Vec3 p = Trans().position();
  Trans().setPosition({m_xPos, p.y, p.z});
  gameObject().SetActive(false);
}

void C_ProgressBar::f_Activ(bool _acitv) {
  if (gameObject().activeSelf() == _acitv) return;
  m_waitWork = !_acitv;
  m_wait = 0.0f;
  gameObject().SetActive(true);
  StartRoutine("IEActiv", IEActiv(_acitv));
}

eng::Routine C_ProgressBar::IEActiv(bool _activ) {
  SetRadioValue(1.0f);
  eng::Curve x = C_Curve::f_GetCurve(Trans().localPosition().x, _activ ? m_xPos - kInShift : m_xPos);
  co_await eng::TweenCurve(kSpeed, x, [this](float v) {
    eng::Vec3 p = Trans().localPosition();
    Trans().setLocalPosition({v, p.y, p.z});
  }, [this, _activ] {
    if (!_activ) return;
    StartRoutine("IEWorkProgressActiv", IEWorkProgressActiv());
    if (c_icons) c_icons->f_Activ();
  });
}

void C_ProgressBar::f_ChangeIcon() {
  if (!gameObject().activeSelf()) return;
  StopAllRoutines();
  StartRoutine("IEWorkProgressActiv", IEWorkProgressActiv());
  if (c_icons) c_icons->f_Activ();
}

eng::Routine C_ProgressBar::IEWorkProgressActiv() {
  float v = 1.0f;
  while (true) {
    if (v <= 0.0f) break;
    v -= kDrainSpeed * eng::Time::deltaTime();
    SetRadioValue(v);
    co_await eng::NextFrame{};
  }
  m_stepWork = 0.0f;
  f_SetNewCurve();
}

void C_ProgressBar::f_AddProgress() { StartRoutine("IEAddProgress", IEAddProgress()); }

eng::Routine C_ProgressBar::IEAddProgress() {
  ac_work = C_Curve::f_GetCurve(m_stepWork, m_stepWork + m_stepProblem);
  m_stepWork += m_stepProblem;
  eng::EventTrace::Emit("progress", {{"fill", m_stepWork}});
  eng::Curve work = ac_work;  // a later share replaces ac_work; this one keeps its own curve
  co_await eng::TweenCurve(kSpeed, work, [this](float v) { SetRadioValue(v); }, [this] {
    if (m_stepWork < 1.0f) return;
    if (C_Particle::_get && c_icons) {
      eng::Vec3 at = c_icons->transform().position();
      C_Particle::_get->f_SetClik(at.x, at.y);
    }
    C_Sound::Voice(eng::Random::Range(7, 11));
  });
}

void C_ProgressBar::f_SetNewCurve(float _value) {
  float before = m_stepWork;
  m_stepWork += _value;
  // Fractions come every frame while a problem is worked: the trace gets a
  // line each tenth of the bar.
  if (std::floor(m_stepWork * 10.0f) != std::floor(before * 10.0f))
    eng::EventTrace::Emit("progress", {{"fill", m_stepWork}});
  SetRadioValue(m_stepWork);
}

void C_ProgressBar::f_SetNewCurve() {
  int n = C_ProblemController::_get ? C_ProblemController::_get->f_GetStepProgress() : 0;
  m_stepProblem = n > 0 ? 1.0f / static_cast<float>(n) : 0.0f;
}

void C_ProgressBar::f_ReactChoiseInstrument() {
  if (c_icons) c_icons->f_SetWorkInstrument();
  C_Sound::Voice(kWrongToolVoices[eng::Random::Range(0, 3)]);
}

void C_ProgressBar::SetRadioValue(float _value) {
  f_StopWait();
  if (ms_mask) ms_mask->alphaCutoff = 1.0f - _value;
}

void C_ProgressBar::f_StopWait() {
  StopRoutine("IEWait");
  SetScale(1.0f);
  m_waitWork = false;
  m_wait = 0.0f;
}

void C_ProgressBar::Update() {
  if (!m_waitWork) {
    m_wait += eng::Time::deltaTime();
    if (m_wait > kIdleSeconds) {
      StartRoutine("IEWait", IEWait(0));
      m_waitWork = true;
      m_wait = 0.0f;
    }
  }
  if (eng::Input::PrimaryPressBegan()) f_StopWait();
}

eng::Routine C_ProgressBar::IEWait(int _countWait) {
  co_await eng::TweenCurve(kPulseSpeed, C_Curve::f_GetCurve(Trans().localScale().x, 1.2f, 1.0f, 0.5f),
                           [this](float v) { SetScale(v); }, [this, _countWait] {
                             if (_countWait + 1 < kPulses) StartRoutine("IEWait", IEWait(_countWait + 1));
                           });
}
