#pragma once
// A hole in a random tooth; the tube fills it: the filling spot grows at 0.3
// per second of contact and completes at full size.

#include "game/Game/Problem/C_Problem.h"

namespace eng {
class SpriteRenderer;
}

class C_TubeProblem : public C_Problem {
 public:
  using C_Problem::f_Work;
  static constexpr float kGrowSpeed = 0.3f;
  static constexpr float kBarSpeed = 0.15f;

  void f_SetUsedProblem() override;
  void f_Work() override;
  std::string f_ClassName() const override { return "C_TubeProblem"; }

  eng::SpriteRenderer* ms_sr = nullptr;
  eng::Transform* mt_spot = nullptr;
};
