#pragma once
// The syringe: held with its needle on the pulsing marker, it injects while
// the needle stays there; the dose given adds up over presses until a full
// second of contact is reached.

#include "engine/core/Curve.h"
#include "game/Game/Instrument/A_SequenceInstrument.h"

namespace eng {
class SpriteRenderer;
}

class C_Syringe : public A_SequenceInstrument {
 public:
  using C_Instrument::f_Down;
  using C_Instrument::f_Drag;
  std::string f_ClassName() const override { return "C_Syringe"; }
  void f_Init() override;
  void f_Down() override;
  void f_Drag() override;
  void f_RayDone(C_Problem* _problem) override;
  void f_Return() override;

  eng::SpriteRenderer* ms_water = nullptr;
  eng::Transform* mt_porshen = nullptr;
  eng::Curve ac_water;    // liquid height over the injection progress
  eng::Curve ac_porshen;  // plunger local y over the injection progress
  float m_time = 0.0f;
  bool m_work = false;

 private:
  void SetDose();
};
