#pragma once
// The pulsing marker where the syringe injects: beside a random tooth (a
// framed marker) or where the scene put it, shown from its step's turn on.

#include "game/Game/Problem/C_Problem.h"

class C_SyringeProblem : public C_Problem {
 public:
  using C_Problem::f_Work;
  std::string f_ClassName() const override { return "C_SyringeProblem"; }
  void f_Init(eng::Transform* _startParent) override;
  void f_SetUsedProblem() override;
  void f_Work() override;
  void f_SetUsedInstrument(bool _used) override;
  eng::Routine IEHelp() override;

  bool m_frame = true;  // placed beside a random tooth
};
