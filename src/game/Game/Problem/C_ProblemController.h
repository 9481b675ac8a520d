#pragma once
// The problems of every treatment scenario: places those of the scenario in
// use, lets only the held right tool's unsolved problems be hit, switches the
// current problems' tooth hints and answers how far a step is solved.

#include <vector>

#include "engine/core/Component.h"
#include "game/Game/Problem/S_Problem.h"
#include "game/Other/Singleton.h"

class C_ProblemController : public eng::Component, public Singleton<C_ProblemController> {
 public:
  void f_Init();
  void f_ActivGroupProblem(int _idGroup);
  bool f_ActivProblemWork(bool _activ, int _idProblem);
  void f_SetUsedProblemInstrument(bool _activ, int _idProblem);
  bool f_ChekProblem(int _idProblem) const;
  int f_GetStepProgress() const;
  // The problems of the current problem id: the first step-problem with an
  // unsolved problem (step-problem 0 when all are solved).
  const std::vector<C_Problem*>& f_GetStepProblems() const;

  std::vector<S_ProblemGroup> s_problem;  // by scenario
  int m_idGroup = 0;

 private:
  // The step-problems of the scenario in use (empty when it has none).
  const std::vector<S_Problem>& Steps() const;
  const S_Problem* Step(int _idProblem) const;
  template <class F>
  void ForEachInScenario(F&& f) const;
};
