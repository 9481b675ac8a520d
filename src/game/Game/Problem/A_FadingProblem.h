#pragma once
// A problem that fades under its tool: each work call takes 0.3 of alpha per
// second (from opaque about 2.67 s of contact, split over as many presses as
// the child likes) and moves the bar by the share just faded. Below 0.2 it is
// done; kinds that complete at exactly 0.2 too say so in f_Faded.

#include "game/Game/Problem/C_Problem.h"

namespace eng {
class SpriteRenderer;
}

class A_FadingProblem : public C_Problem {
 public:
  using C_Problem::f_Work;
  static constexpr float kDoneAlpha = 0.2f;

  void f_Work() override;

  eng::SpriteRenderer* ms_sr = nullptr;

 protected:
  virtual void f_SetAlpha(float _alpha);
  virtual bool f_Faded(float _alpha) const { return _alpha < kDoneAlpha; }
  // The kind's completion actions (the spark burst follows them).
  virtual void f_Complete() = 0;
  // Collider off, alpha 0, hidden, its tooth's hint off.
  void f_Clear();
};
