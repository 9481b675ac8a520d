/*
 * Holds the steps of each scenario and decides which problems respond to the tool in use. f_Init
 * prepares the problems of all scenarios; f_ActivGroupProblem then picks the one that later
 * lookups read through m_idGroup. Step ids are indexes into that scenario's list, and
 * f_ActivProblemWork accepts only the instrument controller's current one.
 */
#include "game/Game/Problem/C_ProblemController.h"

#include <string>

#include "engine/automation/EventTrace.h"
#include "engine/core/Log.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Game/Progress/C_ProgressBar.h"

const std::vector<S_Problem>& C_ProblemController::Steps() const {
  // The result is a reference, so an unknown group needs an empty list that outlives the call.
  static const std::vector<S_Problem> none;
  if (m_idGroup < 0 || m_idGroup >= static_cast<int>(s_problem.size())) return none;
  return s_problem[m_idGroup].s_problem;
}

const S_Problem* C_ProblemController::Step(int _idProblem) const {
  const auto& steps = Steps();
  if (_idProblem >= 0 && _idProblem < static_cast<int>(steps.size())) return &steps[_idProblem];
  eng::Log::Error("problems: scenario " + std::to_string(m_idGroup) + " has no problem id " +
                  std::to_string(_idProblem));
  return nullptr;
}

template <class F>
void C_ProblemController::ForEachInScenario(F&& f) const {
  for (const S_Problem& step : Steps())
    for (C_Problem* p : step.c_problem)
      if (p) f(p);
}

void C_ProblemController::f_Init() {
  Register(this);
  for (S_ProblemGroup& group : s_problem)
    for (size_t id = 0; id < group.s_problem.size(); ++id)
      for (C_Problem* p : group.s_problem[id].c_problem) {
        if (!p) continue;
        // The id restarts at 0 in each group, so it names a problem's step only together with the
        // scenario.
        p->m_traceId = static_cast<int>(id);
        p->f_Init(&transform());
      }
}

void C_ProblemController::f_ActivGroupProblem(int _idGroup) {
  m_idGroup = _idGroup;
  // Placement follows step order, which matters to kinds that take their tooth from another
  // problem, as C_NewZubProblem does from its C_ForcepcProblem.
  ForEachInScenario([](C_Problem* p) { p->f_SetUsedProblem(); });
}

bool C_ProblemController::f_ActivProblemWork(bool _activ, int _idProblem) {
  int current = C_InstrumentController::_get ? C_InstrumentController::_get->m_stepProblem : -1;
  // A tool out of turn changes no collider, and is reported only when taken up, not when put down.
  if (_idProblem != current) {
    if (_activ) {
      eng::EventTrace::Emit("wrongTool", {{"problem", _idProblem}, {"turn", current}});
      if (C_ProgressBar::_get) C_ProgressBar::_get->f_ReactChoiseInstrument();
    }
    return false;
  }
  // Everything goes off first, so only this step's problems can end up with a live collider.
  ForEachInScenario([](C_Problem* p) { p->f_ActivCollider(false); });
  if (const S_Problem* step = Step(_idProblem))
    for (C_Problem* p : step->c_problem)
      if (p) p->f_ActivCollider(_activ);
  return true;
}

void C_ProblemController::f_SetUsedProblemInstrument(bool _activ, int _idProblem) {
  ForEachInScenario([](C_Problem* p) { p->f_SetUsedInstrument(false); });
  if (const S_Problem* step = Step(_idProblem))
    for (C_Problem* p : step->c_problem)
      if (p) p->f_SetUsedInstrument(_activ);
}

bool C_ProblemController::f_ChekProblem(int _idProblem) const {
  const S_Problem* step = Step(_idProblem);
  // An unknown id counts as solved, after Step has logged it.
  if (!step) return true;
  for (C_Problem* p : step->c_problem)
    if (p && !p->m_done) return false;
  return true;
}

int C_ProblemController::f_GetStepProgress() const { return static_cast<int>(f_GetStepProblems().size()); }

const std::vector<C_Problem*>& C_ProblemController::f_GetStepProblems() const {
  static const std::vector<C_Problem*> none;
  const auto& steps = Steps();
  for (const S_Problem& step : steps)
    for (C_Problem* p : step.c_problem)
      if (p && !p->m_done) return step.c_problem;
  return steps.empty() ? none : steps[0].c_problem;
}
