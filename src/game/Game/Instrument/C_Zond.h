#pragma once
// The probe: rubbed over the stages of a bad tooth.

#include "game/Game/Instrument/A_RubbingInstrument.h"

class C_Zond : public A_RubbingInstrument {
 public:
  static constexpr int kLoop = 4;
  static constexpr int kVoice = 29;

  C_Zond() : A_RubbingInstrument(kLoop) {}
  void f_SetVoice() override;
  std::string f_ClassName() const override { return "C_Zond"; }
};
