#pragma once
// The place where the air tool is set down: shown in the patient's mouth;
// the air tool marks it done when it has slid onto it.

#include "game/Game/Problem/C_Problem.h"
#include "game/Game/Problem/S_CharacterPlaces.h"

class C_AirToolProblem : public C_Problem {
 public:
  using C_Problem::f_Work;
  void f_Init(eng::Transform* _startParent) override;
  void f_SetUsedProblem() override;
  void f_Work() override {}
  std::string f_ClassName() const override { return "C_AirToolProblem"; }

  S_CharacterPlaces s_places;  // the place in each patient's mouth, over the scene place
};
