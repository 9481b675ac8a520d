#pragma once
// The scalpel: rubbed along the dashed line, it cuts (its loop sounds while
// the blade is on the cut).

#include "game/Game/Instrument/C_Instrument.h"

class C_Scalpel : public C_Instrument {
 public:
  using C_Instrument::f_Drag;
  using C_Instrument::f_Up;
  std::string f_ClassName() const override { return "C_Scalpel"; }
  void f_Drag() override;
  void f_Up() override;
};
