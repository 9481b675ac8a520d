#pragma once
// The probe's work on one tooth in three stages: stage 0 (a decayed spot, on
// a random tooth with a random turn) and stage 1 (food in the hole) fade
// under the probe; stage 2 (the cleaned hole) completes on its first work
// call, so the gel can finish it. Stages 1 and 2 share stage 0's tooth and
// hang under its object, which stays shown (its picture off) when done.

#include "game/Game/Problem/A_FadingProblem.h"

class C_ZondProblem : public A_FadingProblem {
 public:
  using C_Problem::f_Work;
  void f_Init(eng::Transform* _startParent) override;
  void f_SetUsedProblem() override;
  void f_Work() override;
  std::string f_ClassName() const override { return "C_ZondProblem"; }

  int m_idStep = 0;
  C_ZondProblem* c_problem = nullptr;  // stages 1 and 2: the stage-0 problem

 protected:
  void f_Complete() override;

 private:
  bool FirstStage() const { return m_idStep == 0 || !c_problem; }
};
