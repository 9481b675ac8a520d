#pragma once
// Tartar along the gum edge of a random tooth, placed like the plaque; the
// sander grinds it off. It keeps its picture's colour while it fades.

#include "game/Game/Problem/C_ToothbrushProblem.h"

class C_SanderProblem : public C_ToothbrushProblem {
 public:
  std::string f_ClassName() const override { return "C_SanderProblem"; }

 protected:
  void f_SetAlpha(float _alpha) override;
};
