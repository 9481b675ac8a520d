#pragma once
// The whitening lamp: beam and hum for the whole press, whatever it is over.

#include "game/Game/Instrument/C_Instrument.h"

namespace eng {
class GameObject;
}

class C_WhiteningMachine : public C_Instrument {
 public:
  using C_Instrument::f_Down;
  using C_Instrument::f_Drag;
  using C_Instrument::f_Up;
  static constexpr int kLoop = 3;

  void f_Init() override;
  void f_Down() override { f_WorkLazer(true); }
  void f_Drag() override { f_Ray(); }
  void f_Up() override;
  void f_WorkLazer(bool _work);
  std::string f_ClassName() const override { return "C_WhiteningMachine"; }

  eng::GameObject* mg_lazer = nullptr;
};
