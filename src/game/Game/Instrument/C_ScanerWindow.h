#pragma once
// The scanner window: moved over the patient, it shows the scan picture
// inside its glass; resting on the hidden spot for one second without a
// break finds it, shakes the window and opens the scan frame.

#include "game/Game/Instrument/A_SequenceInstrument.h"

namespace eng {
class SpriteMask;
}
class C_FrameScanerProblem;

class C_ScanerWindow : public A_SequenceInstrument {
 public:
  using C_Instrument::f_Down;
  using C_Instrument::f_Drag;
  std::string f_ClassName() const override { return "C_ScanerWindow"; }
  void f_Init() override;
  void f_ActivInstrument() override;
  void f_Down() override;
  void f_Drag() override;
  void f_RayDone(C_Problem* _problem) override;
  eng::Routine IEReturn() override;
  void f_SetVoice() override;

  C_FrameScanerProblem* c_frame = nullptr;
  eng::SpriteMask* mc_mask = nullptr;  // the glass through which the scan is seen
  float m_time = 0.0f;

 private:
  eng::Routine IEDone();
};
