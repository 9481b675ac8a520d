#pragma once
// Plaque on a random tooth, placed from the jaw form's table; the toothbrush
// fades it away.

#include <vector>

#include "game/Game/Problem/A_FadingProblem.h"
#include "game/Game/Problem/S_ToothbrushProblemPosition.h"

class C_ToothbrushProblem : public A_FadingProblem {
 public:
  void f_SetUsedProblem() override;
  std::string f_ClassName() const override { return "C_ToothbrushProblem"; }

  std::vector<S_ToothbrushProblemPosition> s_pos;  // by jaw form

 protected:
  void f_Complete() override { f_Clear(); }
};
