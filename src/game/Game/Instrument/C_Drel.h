#pragma once
// The drill: works like the sander (vibration while pressed, effect over a
// problem) and brings back the air tool that was set down earlier in the
// treatment, which still sits on its place.

#include "game/Game/Instrument/C_Sander.h"

class C_AirTool;

class C_Drel : public C_Sander {
 public:
  static constexpr int kLoop = 2;
  static constexpr int kVoice = 20;

  C_Drel() : C_Sander(kLoop) {}
  void f_ActivInstrument() override;
  void f_SetVoice() override;
  std::string f_ClassName() const override { return "C_Drel"; }

  // The air tool shown with the drill; when none is given, the one placed in
  // this treatment.
  C_AirTool* c_air = nullptr;
};
