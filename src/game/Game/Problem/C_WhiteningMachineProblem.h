#pragma once
// A yellow film over a random tooth; the whitening lamp fades it.

#include "game/Game/Problem/A_FadingProblem.h"

class C_WhiteningMachineProblem : public A_FadingProblem {
 public:
  void f_SetUsedProblem() override;
  std::string f_ClassName() const override { return "C_WhiteningMachineProblem"; }

 protected:
  void f_Complete() override { f_Clear(); }
};
