#pragma once
// A bracket: dragged onto a turned tooth it stays there for good. The
// placement that completes the set starts the finale (lines, straight teeth,
// stars) and ends the treatment.

#include <vector>

#include "game/Game/Instrument/C_Instrument.h"

class C_Breket : public C_Instrument {
 public:
  using C_Instrument::f_Up;
  std::string f_ClassName() const override { return "C_Breket"; }
  void f_Init() override;
  void f_ActivInstrument() override;
  void f_Up() override;
  void f_RayDone(C_Problem* _problem) override;
  void f_SetVoice() override;

  eng::Transform* mt_startParent = nullptr;
  std::vector<C_Problem*> c_problem;  // every bracket problem, the first one's finale is awaited
};
