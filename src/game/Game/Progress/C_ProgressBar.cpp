/*
 * Shows the turn's progress through a mask cutoff and slides the bar in and out at the screen
 * edge. f_ChangeIcon starts a new count in m_shares, then a routine drains the bar and ShowTurn
 * sets m_turnShown; solved shares wait in m_waiting until then. f_Init has to run before the bar
 * is shown, because it sets the m_xPos that the slide is measured from. Changes of the fill pass
 * through SetRadioValue, which also ends the reminder pulse and restarts the idle count.
 */
#include "game/Game/Progress/C_ProgressBar.h"

#include <cmath>

#include "engine/automation/EventTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteMask.h"
#include "game/Game/C_Particle.h"
#include "game/Game/Problem/C_ProblemController.h"
#include "game/Game/Progress/C_ProgressIcon.h"
#include "game/Mananger/C_Sound.h"
#include "game/Other/C_Curve.h"
#include "game/Other/ScreenEdge.h"

namespace {
constexpr float kOutBeyondEdge = 0.13f;
// Twice kOutBeyondEdge, so the shown bar lies as far inside the edge as the hidden one lies
// outside: 0.13 - 0.26 = -0.13.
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
  // Routines stop before the state is reset, or a running one could write an old fill or scale
  // over it.
  StopAllRoutines();
  m_shares.Start({});
  m_waiting.clear();
  m_turnShown = false;
  m_stepProblem = 0.0f;
  m_waitWork = false;
  m_wait = 0.0f;
  SetScale(1.0f);
  m_stepWork = 0.0f;
  SetRadioValue(0.0f);
  if (c_icons) c_icons->f_Init();
  // Negating the left edge gives the right one for a view centred on x 0: a left edge of -2 makes
  // m_xPos 2.13.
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
  // Starting from the present x lets the slide begin without a jump.
  eng::Curve x = C_Curve::f_GetCurve(Trans().localPosition().x, _activ ? m_xPos - kInShift : m_xPos);
  co_await eng::TweenCurve(
      kSpeed, x,
      [this](float v) {
        eng::Vec3 p = Trans().localPosition();
        Trans().setLocalPosition({v, p.y, p.z});
      },
      [this, _activ] {
        if (!_activ) return;
        StartRoutine("IEWorkProgressActiv", IEWorkProgressActiv());
        if (c_icons) c_icons->f_Activ();
      });
}

void C_ProgressBar::f_ChangeIcon() {
  f_SetNewCurve();  // the new turn counts from its start, even while the bar is out of view
  if (!gameObject().activeSelf()) return;
  StopRoutine("IEWait");
  StopRoutine("IEActiv");
  // IEAddProgress is not among the stopped routines: the drain started below waits for it to end.
  StopRoutine("IEWorkProgressActiv");
  // Shares that waited for a drain cut short belong to the turn before: they go first.
  StartWaiting();
  // From here until ShowTurn, newly solved shares are queued and partial work is counted without
  // moving the mask.
  m_turnShown = false;
  StartRoutine("IEWorkProgressActiv", IEWorkProgressActiv());
  if (c_icons) c_icons->f_Activ();
}

eng::Routine C_ProgressBar::IEWorkProgressActiv() {
  // The last turn's running shares end first, with their praise.
  while (IsRoutineRunning("IEAddProgress")) co_await eng::NextFrame{};
  // Drains from full whatever the bar showed, in about a third of a second at 3 per second. The
  // last step may pass below 0; ShowTurn then sets the exact fill.
  float v = 1.0f;
  while (v > 0.0f) {
    v -= kDrainSpeed * eng::Time::deltaTime();
    SetRadioValue(v);
    co_await eng::NextFrame{};
  }
  ShowTurn();
}

void C_ProgressBar::ShowTurn() {
  m_turnShown = true;
  // m_stepWork already includes the waiting shares, so with a queue the bar begins where the first
  // one does: a share solved during the drain, from 0 to 0.5, still animates from 0.
  SetRadioValue(m_waiting.empty() ? m_stepWork : m_waiting.front().from);
  StartWaiting();
}

void C_ProgressBar::StartWaiting() {
  std::vector<Share> waiting;
  // The queue is emptied before the routines start, so no share is played twice.
  waiting.swap(m_waiting);
  for (const Share& share : waiting) StartRoutine("IEAddProgress", IEAddProgress(share));
}

void C_ProgressBar::f_AddProgress(const C_Problem& _solved) {
  float from = m_stepWork;
  // Solve answers an optional, so a problem whose share was already full from partial work passes
  // with a rest of 0 and can still complete the turn.
  if (!m_shares.Solve(&_solved)) return;
  m_stepWork = m_shares.Fill();
  eng::EventTrace::Emit("progress", {{"fill", m_stepWork}});
  Share share{from, m_stepWork, m_shares.Complete()};
  if (m_turnShown && gameObject().activeInHierarchy())
    StartRoutine("IEAddProgress", IEAddProgress(share));
  else
    m_waiting.push_back(share);
}

eng::Routine C_ProgressBar::IEAddProgress(Share _share) {
  ac_work = C_Curve::f_GetCurve(_share.from, _share.to);
  eng::Curve work = ac_work;  // a later share replaces ac_work; this one keeps its own curve
  co_await eng::TweenCurve(
      kSpeed, work, [this](float v) { SetRadioValue(v); },
      [this, _share] {
        if (!_share.completes) return;
        if (C_Particle::_get && c_icons) {
          eng::Vec3 at = c_icons->transform().position();
          C_Particle::_get->f_SetClik(at.x, at.y);
        }
        C_Sound::Voice(eng::Random::Range(7, 11));
      });
}

void C_ProgressBar::f_SetNewCurve(const C_Problem& _worked, float _value) {
  // Kept to see whether a tenth was crossed: 0.28 to 0.31 emits a line, 0.31 to 0.35 does not.
  float before = m_stepWork;
  m_shares.Count(&_worked, _value);
  m_stepWork = m_shares.Fill();
  // Fractions come every frame while a problem is worked: the trace gets a
  // line each tenth of the bar.
  if (std::floor(m_stepWork * 10.0f) != std::floor(before * 10.0f))
    eng::EventTrace::Emit("progress", {{"fill", m_stepWork}});
  if (m_turnShown) SetRadioValue(m_stepWork);
}

void C_ProgressBar::f_SetNewCurve() {
  static const std::vector<C_Problem*> none;
  // Without a controller the turn has no problems, and both values below become 0.
  m_shares.Start(C_ProblemController::_get ? C_ProblemController::_get->f_GetStepProblems() : none);
  m_stepProblem = m_shares.Share();
  m_stepWork = m_shares.Fill();
}

void C_ProgressBar::f_ReactChoiseInstrument() {
  if (c_icons) c_icons->f_SetWorkInstrument();
  // The 3 has to match the length of kWrongToolVoices.
  C_Sound::Voice(kWrongToolVoices[eng::Random::Range(0, 3)]);
}

void C_ProgressBar::SetRadioValue(float _value) {
  f_StopWait();
  // The cutoff runs against the fill: a fill of 0.25 gives 0.75.
  if (ms_mask) ms_mask->alphaCutoff = 1.0f - _value;
}

void C_ProgressBar::f_StopWait() {
  StopRoutine("IEWait");
  // A pulse stopped midway would otherwise leave the bar enlarged.
  SetScale(1.0f);
  m_waitWork = false;
  m_wait = 0.0f;
}

void C_ProgressBar::Update() {
  // m_waitWork stays set once the reminder has started, so it does not repeat until something such
  // as a press clears the flag.
  if (!m_waitWork) {
    m_wait += eng::Time::deltaTime();
    if (m_wait > kIdleSeconds) {
      StartRoutine("IEWait", IEWait(0));
      m_waitWork = true;
      m_wait = 0.0f;
    }
  }
  // Checked last, so a press in the very frame that starts the reminder cancels it too.
  if (eng::Input::PrimaryPressBegan()) f_StopWait();
}

// Each pulse starts the next from its end callback: counts 0, 1 and 2 play, then 3 < 3 fails and
// the chain ends.
eng::Routine C_ProgressBar::IEWait(int _countWait) {
  co_await eng::TweenCurve(
      kPulseSpeed, C_Curve::f_GetCurve(Trans().localScale().x, 1.2f, 1.0f, 0.5f), [this](float v) { SetScale(v); },
      [this, _countWait] {
        if (_countWait + 1 < kPulses) StartRoutine("IEWait", IEWait(_countWait + 1));
      });
}
