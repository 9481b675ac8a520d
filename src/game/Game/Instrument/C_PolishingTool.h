#pragma once
// The polishing tool: its head spins while dragged; rubbed over the filled
// tooth it polishes. It always serves problem id 7, and switches its effect
// only when the state changes.

#include "game/Game/Instrument/A_RubbingInstrument.h"

class C_PolishingTool : public A_RubbingInstrument {
 public:
  using C_Instrument::f_Drag;
  static constexpr int kLoop = 5;
  static constexpr int kVoice = 25;
  static constexpr int kProblemId = 7;
  static constexpr float kSpin = 1000.0f;  // degrees per second

  C_PolishingTool() : A_RubbingInstrument(kLoop) {}
  void f_ActivInstrument() override;
  void f_Drag() override;
  void f_ActivParticle(bool _activ) override;
  void f_SetVoice() override;
  void f_WorkSander();
  std::string f_ClassName() const override { return "C_PolishingTool"; }

  eng::Transform* mt_sander = nullptr;
};
