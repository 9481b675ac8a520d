#pragma once
// The place where the air tool is set down: shown where the scene put it;
// the air tool marks it done when it has slid onto it.

#include "game/Game/Problem/C_Problem.h"

class C_AirToolProblem : public C_Problem {
 public:
  using C_Problem::f_Work;
  void f_Init(eng::Transform* _startParent) override;
  void f_SetUsedProblem() override;
  void f_Work() override {}
  std::string f_ClassName() const override { return "C_AirToolProblem"; }
};
