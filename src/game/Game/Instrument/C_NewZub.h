#pragma once
// The new tooth: while held its outline pulses in the gap; dropped on the
// outline it disappears from the hand and the tooth is back in place.

#include "game/Game/Instrument/C_Instrument.h"

namespace eng {
class SpriteRenderer;
}
class C_NewZubProblem;

class C_NewZub : public C_Instrument {
 public:
  using C_Instrument::f_Down;
  using C_Instrument::f_Up;
  std::string f_ClassName() const override { return "C_NewZub"; }
  void f_ActivInstrument() override;
  void f_Down() override;
  void f_Up() override;
  void f_RayDone(C_Problem* _problem) override;
  void f_SetVoice() override;

  C_NewZubProblem* c_problem = nullptr;
  eng::SpriteRenderer* ms_sr = nullptr;
  int m_idZub = 0;
};
