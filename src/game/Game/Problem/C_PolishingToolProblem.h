#pragma once
// Polishing the tooth that the tube filled: the tooth is tinted at placement
// and turns white again, and the markers fade, as the progress grows at 0.3
// per second of contact; done above 1.

#include "engine/core/Curve.h"
#include "game/Game/Problem/C_Problem.h"

namespace eng {
class SpriteRenderer;
}
class C_TubeProblem;

class C_PolishingToolProblem : public C_Problem {
 public:
  using C_Problem::f_Work;
  static constexpr float kPolishSpeed = 0.3f;
  static constexpr float kBarSpeed = 0.15f;

  void f_SetUsedProblem() override;
  void f_Work() override;
  std::string f_ClassName() const override { return "C_PolishingToolProblem"; }

  C_TubeProblem* c_problem = nullptr;
  eng::SpriteRenderer* ms_sr = nullptr;
  eng::Curve ac_colorG, ac_colorB, ac_color;  // over m_step: tooth green, tooth blue, markers' alpha
  float m_step = 0.0f;

 private:
  void ShowStep();
};
