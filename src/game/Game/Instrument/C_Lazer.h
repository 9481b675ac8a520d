#pragma once
// The curing lamp: its beam shows while pressed, its hum while over a problem.

#include "game/Game/Instrument/A_RubbingInstrument.h"

namespace eng {
class GameObject;
}

class C_Lazer : public A_RubbingInstrument {
 public:
  using C_Instrument::f_Down;
  using C_Instrument::f_Up;
  static constexpr int kLoop = 3;
  static constexpr int kVoice = 23;

  C_Lazer() : A_RubbingInstrument(kLoop) {}
  void f_Init() override;
  void f_Down() override;
  void f_Up() override;
  void f_SetVoice() override;
  std::string f_ClassName() const override { return "C_Lazer"; }

  eng::GameObject* mg_lazer = nullptr;

 private:
  void ShowBeam(bool _show);
};
