#pragma once
// The tooth to pull: the tooth of its syringe marker, greyed. The forceps
// grip it (it then hangs from their tip) and lay it on the tray, where it
// settles.

#include "game/Game/Problem/C_Problem.h"

class C_SyringeProblem;

class C_ForcepcProblem : public C_Problem {
 public:
  using C_Problem::f_Work;
  std::string f_ClassName() const override { return "C_ForcepcProblem"; }
  void f_SetUsedProblem() override;
  void f_Work() override;
  // The grip: the tooth now hangs from `_parent`.
  C_ForcepcProblem* f_SetForcepc(eng::Transform* _parent);

  C_SyringeProblem* c_suringe = nullptr;

 private:
  eng::Routine IEMuve();
};
