/*
 * Measures how long the window rests on a spot: a press or a missed ray clears the timer, and
 * f_RayDone adds frame time until the limit is reached. The drag then ends, IEDone plays the find
 * and starts IEReturn. That glides the window home and, by what is left to find, either opens the
 * frame or gives input back.
 */
#include "game/Game/Instrument/C_ScanerWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/Instrument/ToolFx.h"
#include "game/Game/Problem/C_FrameScanerProblem.h"
#include "game/Game/Problem/C_ScanerProblem.h"
#include "game/Game/Problem/ProblemFx.h"
#include "game/Mananger/C_Sound.h"
#include "game/Other/C_Curve.h"
#include "game/UI/C_TouchController.h"

namespace {
constexpr float kFind = 1.0f;  // seconds on the spot
constexpr int kFoundEffect = 22;
constexpr int kVoiceA = 26, kVoiceB = 28;  // a line of [26, 28)

void Mask(eng::SpriteRenderer* sr, eng::SpriteMask* mask) {
  if (!sr) return;
  sr->mask = mask;
  sr->maskInteraction = eng::MaskInteraction::VisibleInsideMask;
}
}  // namespace

void C_ScanerWindow::f_Init() {
  // A frame that is already assigned is kept; the shared instance is only the fallback.
  if (!c_frame) c_frame = C_FrameScanerProblem::_get;
  if (c_frame) c_frame->f_Init();
  C_Instrument::f_Init();
}

void C_ScanerWindow::f_ActivInstrument() {
  // The scan and its spot are seen only through this window's glass.
  for (C_Problem* p : tool_fx::ScenarioProblems(m_idProblem))
    if (auto* scan = dynamic_cast<C_ScanerProblem*>(p)) {
      Mask(scan->s_info.ms_srBody, mc_mask);
      Mask(scan->s_info.ms_srHead, mc_mask);
      Mask(scan->gameObject().GetComponent<eng::SpriteRenderer>(), mc_mask);
    }
}

void C_ScanerWindow::f_Down() { m_time = 0.0f; }

void C_ScanerWindow::f_Drag() {
  // One miss discards all the time gathered: after 0.9 s on the spot and a slip, a full second is
  // needed again.
  if (!f_Ray()) m_time = 0.0f;
}

void C_ScanerWindow::f_RayDone(C_Problem* _problem) {
  m_time += eng::Time::deltaTime();
  if (m_time < kFind) return;
  _problem->f_SetDone();
  f_EndDrag(false);
  StartRoutine("IEDone", IEDone());
  m_time = 0.0f;
}

eng::Routine C_ScanerWindow::IEDone() {
  C_Sound::Other(kFoundEffect);
  eng::Curve scale = C_Curve::f_GetCurve(1.0f, 1.2f, 1.0f, 0.5f);
  eng::Curve shake = C_Curve::f_GetCurve(std::vector<float>{0, -10, 10, -10, 10, 0});
  co_await eng::Tween(1.0f, [&](float p) {
    float s = scale.Evaluate(p);
    SetScale(s, s);
    Trans().setLocalEulerAngles({0, 0, shake.Evaluate(p)});
  });
  // Sets the rotation to exactly zero before the glide home, whatever the last tween step left.
  Trans().setLocalEulerAngles({0, 0, 0});
  // Started as a routine of its own, so IEDone ends here instead of waiting for the glide.
  StartRoutine("IEReturn", IEReturn());
}

eng::Routine C_ScanerWindow::IEReturn() {
  co_await IEGlideHome([this] {
    // Read before the branches, since the collider, the frame and the turn all depend on it.
    m_done = tool_fx::ProblemsDone(m_idProblem);
    f_ActivCollider(!m_done);
    if (m_done && c_frame) {
      c_frame->f_Activ(true);  // its opening unlocks input and moves the sequence on
      tool_fx::SlidePlate(false);
    } else {
      // More spots to find, or no frame to open: the lock of the find ends here.
      C_TouchController::Unlock();
      // Without a frame nothing else would move the sequence on, so it is done here.
      if (m_done) tool_fx::NextTurn();
    }
    f_Return();
  });
}

void C_ScanerWindow::f_SetVoice() { C_Sound::Voice(eng::Random::Range(kVoiceA, kVoiceB)); }
