#pragma once
// The spray: it sprays for the whole press, and the spots under its nozzle
// fade; when they are gone it closes the scan frame.

#include "game/Game/Instrument/C_Instrument.h"

namespace eng {
class ParticleSystem;
}
class C_FrameScanerProblem;

class C_Spray : public C_Instrument {
 public:
  using C_Instrument::f_Down;
  using C_Instrument::f_Drag;
  using C_Instrument::f_Up;
  std::string f_ClassName() const override { return "C_Spray"; }
  void f_Init() override;
  void f_Down() override;
  void f_Drag() override;
  void f_Up() override;
  eng::Routine IEReturn() override;

  C_FrameScanerProblem* c_frame = nullptr;
  eng::ParticleSystem* mp_particle = nullptr;

 private:
  void SetEffect(bool on);
};
