/*
 * Runs one cut, whose progress is kept in the local y scale of mt_cut. f_Init hides it at scale 0,
 * f_SetUsedProblem lays it at the patient's place and puts the stain on it, and
 * f_SetUsedInstrument starts or stops the dash hint. Each f_Work call adds one frame of growth,
 * and passing 1 marks the cut done and sets off the stain.
 */
#include "game/Game/Problem/C_ScalpelProblem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Game/Problem/C_WaddingProblem.h"
#include "game/Game/Problem/ProblemFx.h"

namespace {
constexpr float kCutSpeed = 0.3f;
constexpr float kDashLead = 0.5f;
constexpr float kDashStep = 0.2f;
}  // namespace

void C_ScalpelProblem::ShowDashes(bool show) {
  for (eng::GameObject* dash : mg_line)
    if (dash) dash->SetActive(show);
}

void C_ScalpelProblem::f_Init(eng::Transform*) {
  StopRoutine("IEHelp");
  c_zub = nullptr;
  m_done = false;
  if (mt_cut) mt_cut->setLocalScale({1, 0, 1});
  ShowDashes(false);
  f_ActivCollider(false);
  gameObject().SetActive(false);
}

void C_ScalpelProblem::f_SetUsedProblem() {
  s_places.f_Lay(Trans());
  // The cut has to be laid first, because f_LayOn reads its parent and world position.
  if (c_wadding) c_wadding->f_LayOn(Trans());
  gameObject().SetActive(true);
}

void C_ScalpelProblem::f_SetUsedInstrument(bool _used) {
  // Stopping first keeps two hints from running at once, and hiding the dashes clears those that
  // an interrupted pass left lit.
  StopRoutine("IEHelp");
  ShowDashes(false);
  if (_used) problem_fx::StartHint(*this, IEHelp());
}

eng::Routine C_ScalpelProblem::IEHelp() {
  for (;;) {
    ShowDashes(false);
    co_await eng::Seconds{kDashLead};
    for (eng::GameObject* dash : mg_line) {
      if (dash) dash->SetActive(true);
      co_await eng::Seconds{kDashStep};
    }
    co_await eng::Seconds{kDashStep};
    for (eng::GameObject* dash : mg_line) {
      if (dash) dash->SetActive(false);
      co_await eng::Seconds{kDashStep};
    }
  }
}

void C_ScalpelProblem::f_Work() {
  float dt = eng::Time::deltaTime();
  float before = mt_cut ? mt_cut->localScale().y : 0.0f;
  // At 0.3 per second a full cut takes about 3.3 s. The value may pass 1, so the bar's share below
  // caps both ends: 0.995 to 1.001 counts as 0.005, divided by the step count.
  float a = before + kCutSpeed * dt;
  if (a > 1.0f && !m_done) {
    f_SetDone();
    f_SetUsedInstrument(false);
    f_ActivCollider(false);
    if (c_wadding) c_wadding->f_Activ();
    problem_fx::Spark(Trans());
  }
  // The bar grows as the cut does, so it is full when the cut is.
  problem_fx::Advance(*this,
                      (std::min(a, 1.0f) - std::min(before, 1.0f)) / static_cast<float>(problem_fx::StepCount()));
  if (mt_cut) mt_cut->setLocalScale({1, a, 1});
}
