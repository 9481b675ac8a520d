#pragma once
// The filling tube: rubbed over a holed tooth until the filling covers it.
// It always serves problem id 6 of its scenario.

#include "game/Game/Instrument/A_RubbingInstrument.h"

class C_Tube : public A_RubbingInstrument {
 public:
  static constexpr int kLoop = 6;
  static constexpr int kProblemId = 6;

  C_Tube() : A_RubbingInstrument(kLoop) {}
  void f_ActivInstrument() override;
  std::string f_ClassName() const override { return "C_Tube"; }
};
