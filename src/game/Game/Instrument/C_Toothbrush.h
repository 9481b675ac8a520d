#pragma once
// The toothbrush: rubbed over plaque, its head bobs and bubbles fly.

#include "game/Game/Instrument/A_BrushInstrument.h"

class C_Toothbrush : public A_BrushInstrument {
 public:
  static constexpr int kLoop = 1;
  static constexpr int kVoice = 14;

  C_Toothbrush() : A_BrushInstrument(kLoop) {}
  void f_SetVoice() override;
  std::string f_ClassName() const override { return "C_Toothbrush"; }
};
