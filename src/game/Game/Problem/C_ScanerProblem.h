#pragma once
// The hidden spot on the patient's scan picture that the scanner window has
// to rest on for a second. It takes no work; the window finds it.

#include <vector>

#include "engine/core/Math.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Game/Problem/S_SpriteScanerInfo.h"

class C_ScanerProblem : public C_Problem {
 public:
  using C_Problem::f_Work;
  std::string f_ClassName() const override { return "C_ScanerProblem"; }
  void f_Init(eng::Transform* _startParent) override;
  void f_SetUsedProblem() override;
  void f_Work() override {}

  S_SpriteScanerInfo s_info;
  std::vector<eng::Vec2> m_pos;  // the spot's local position, by E_Character value
};
