#pragma once
// Something in the mouth for the tweezers (a fish bone, a leaf, popcorn):
// at its place in the patient's mouth (or its scene place), one of three
// pictures; laid on the tray it settles.

#include <array>

#include "engine/render/Sprite.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Game/Problem/S_CharacterPlaces.h"

namespace eng {
class SpriteRenderer;
}

class C_PinceteProblem : public C_Problem {
 public:
  using C_Problem::f_Work;
  std::string f_ClassName() const override { return "C_PinceteProblem"; }
  void f_SetUsedProblem() override;
  void f_Work() override;
  eng::Routine IEWork() override;

  eng::Transform* mt_startParent = nullptr;
  eng::Vec3 m_startPos{0, 0, 0};
  float m_rotate = 0.0f;
  S_CharacterPlaces s_places;  // the place in each patient's mouth, over the scene place
  eng::SpriteRenderer* ms_sr = nullptr;
  std::array<eng::SpritePtr, 3> ms_sprite;
};
