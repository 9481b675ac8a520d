#pragma once
// A germ spot in the scan frame that the spray makes fade away.

#include "game/Game/Problem/C_Problem.h"
#include "game/Game/Problem/S_CharacterPlaces.h"

namespace eng {
class SpriteRenderer;
}

class C_SprayProblem : public C_Problem {
 public:
  using C_Problem::f_Work;
  std::string f_ClassName() const override { return "C_SprayProblem"; }
  void f_Init(eng::Transform* _startParent) override;
  void f_SetUsedProblem() override;
  void f_Work() override;

  eng::SpriteRenderer* ms_sr = nullptr;
  S_CharacterPlaces s_places;  // its place in the frame for each patient
};
