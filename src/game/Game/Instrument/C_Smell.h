#pragma once
// The breath freshener: sprayed at the drifting cloud; its cap dips while it sprays.

#include "game/Game/Instrument/A_RubbingInstrument.h"

class C_Smell : public A_RubbingInstrument {
 public:
  using C_Instrument::f_Up;
  static constexpr int kLoop = 6;
  static constexpr int kVoice = 28;
  static constexpr float kUpOn = 0.345f, kUpOff = 0.355f;  // cap's local y
  static constexpr float kUpZ = 0.01f;

  C_Smell() : A_RubbingInstrument(kLoop) {}
  void f_Up() override;
  void f_ActivParticle(bool _activ) override;
  void f_SetVoice() override;
  std::string f_ClassName() const override { return "C_Smell"; }

  eng::Transform* mt_smellUp = nullptr;
};
