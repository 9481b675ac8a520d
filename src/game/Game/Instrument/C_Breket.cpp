/*
 * Places a bracket by parenting it to the problem it was dropped on. f_Up leaves a hit to
 * f_RayDone and calls the base release only on a miss, while f_Init undoes the parenting and
 * rotation for a new start.
 */
#include "game/Game/Instrument/C_Breket.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/Game/Instrument/ToolFx.h"
#include "game/Game/Problem/C_BreketProblem.h"
#include "game/Game/Problem/ProblemFx.h"
#include "game/Mananger/C_Sound.h"

namespace {
constexpr int kProblemId = 5;
constexpr int kVoiceA = 15, kVoiceB = 17;  // a line of [15, 17)
}  // namespace

void C_Breket::f_Init() {
  if (mt_startParent) Trans().SetParent(mt_startParent, false);
  Trans().setLocalEulerAngles({0, 0, 0});
  C_Instrument::f_Init();
}

void C_Breket::f_ActivInstrument() {
  m_idProblem = kProblemId;
  // Once filled, the list is kept, so later turns do not add the same problems twice.
  if (!c_problem.empty()) return;
  for (C_Problem* p : tool_fx::ScenarioProblems(m_idProblem))
    if (dynamic_cast<C_BreketProblem*>(p)) c_problem.push_back(p);
}

void C_Breket::f_Up() {
  if (!f_Ray()) C_Instrument::f_Up();
}

void C_Breket::f_RayDone(C_Problem* _problem) {
  eng::Transform& t = Trans();
  t.SetParent(&problem_fx::ProblemTrans(*_problem), false);
  t.setLocalScale({1, 1, 1});
  t.setLocalPosition({0, -0.04f, 0});
  t.setLocalEulerAngles({0, 0, 0});
  // A placed bracket has to stay, so it is put out of the finger's reach.
  f_ActivCollider(false);
  _problem->f_Work();
  // Runs after this problem's own work, so the whole set is handed over with the new bracket
  // already worked.
  _problem->f_Work(c_problem);
  problem_fx::Spark(t);
}

void C_Breket::f_SetVoice() { C_Sound::Voice(eng::Random::Range(kVoiceA, kVoiceB)); }
