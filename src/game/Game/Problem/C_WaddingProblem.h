#pragma once
// The stain a finished cut leaves: it grows in over 2 s, and the cotton soaks
// it up (it fades through f_WorkBool, one call per frame of contact).

#include "game/Game/Problem/C_Problem.h"

namespace eng {
class SpriteRenderer;
}

class C_WaddingProblem : public C_Problem {
 public:
  using C_Problem::f_Work;
  std::string f_ClassName() const override { return "C_WaddingProblem"; }
  void f_Init(eng::Transform* _startParent) override;
  void f_SetUsedProblem() override;
  void f_Work() override {}
  bool f_WorkBool() override;
  // The cut is done: the stain grows in.
  void f_Activ();
  // Puts the stain on its cut, wherever the cut lies now.
  void f_LayOn(const eng::Transform& _cut);

  eng::SpriteRenderer* ms_sr = nullptr;
  eng::Transform* mt_flux = nullptr;
  eng::Vec3 m_onCut{0, 0.1f, -0.01f};  // its place in the cut's own space

 private:
  eng::Routine IEActiv();
};
