#pragma once
// The sander: its animation runs while it is pressed, its grinding effect
// while its tip is over a problem.

#include "game/Game/Instrument/A_RubbingInstrument.h"

namespace eng {
class Animator;
}

class C_Sander : public A_RubbingInstrument {
 public:
  using C_Instrument::f_Down;
  using C_Instrument::f_Up;
  static constexpr int kLoop = 8;

  C_Sander() : A_RubbingInstrument(kLoop) {}
  void f_Init() override;
  void f_Down() override;
  void f_Up() override;
  std::string f_ClassName() const override { return "C_Sander"; }

  eng::Animator* ma_anim = nullptr;

 protected:
  explicit C_Sander(int _loop) : A_RubbingInstrument(_loop) {}
  void f_RunAnim(bool _run);
};
