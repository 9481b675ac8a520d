#pragma once
// A bad-breath cloud before the mouth that drifts about on its own while
// shown; the freshener fades it (done at alpha 0.2 or below).

#include "engine/core/Curve.h"
#include "game/Game/Problem/A_FadingProblem.h"

class C_SmellProblem : public A_FadingProblem {
 public:
  void Update() override;
  void f_Init(eng::Transform* _startParent) override;
  void f_SetUsedProblem() override;
  void f_ResetMuve();
  std::string f_ClassName() const override { return "C_SmellProblem"; }

  eng::Curve ac_muveX, ac_muveY, ac_scale;
  float m_time = 0.0f;
  float m_speed = 0.0f;

 protected:
  bool f_Faded(float _alpha) const override { return _alpha <= kDoneAlpha; }
  void f_Complete() override;
};
