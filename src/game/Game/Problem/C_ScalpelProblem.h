#pragma once
// The dashed line to cut along: its dashes flash in turn while its step is
// current, the cut grows under the scalpel, and a full cut lets the stain
// grow in.

#include <vector>

#include "game/Game/Problem/C_Problem.h"
#include "game/Game/Problem/S_CharacterPlaces.h"

namespace eng {
class GameObject;
}
class C_WaddingProblem;

class C_ScalpelProblem : public C_Problem {
 public:
  using C_Problem::f_Work;
  std::string f_ClassName() const override { return "C_ScalpelProblem"; }
  void f_Init(eng::Transform* _startParent) override;
  void f_SetUsedProblem() override;
  void f_Work() override;
  void f_SetUsedInstrument(bool _used) override;
  eng::Routine IEHelp() override;

  C_WaddingProblem* c_wadding = nullptr;
  eng::Transform* mt_cut = nullptr;  // local y scale = the cut's progress
  std::vector<eng::GameObject*> mg_line;
  S_CharacterPlaces s_places;  // the place in each patient's mouth, over the scene place

 private:
  void ShowDashes(bool show);
};
