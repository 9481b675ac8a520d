#pragma once
// A corner button: pops in and out; a press locks input, plays its press
// animation and hands the click to C_UI.

#include "game/Other/A_ActivObj.h"
#include "game/UI/C_Targets.h"
#include "game/UI/E_Button.h"
#include "game/UI/I_Touch.h"

class C_Button : public A_ActivObj, public I_Touch, public I_Target {
 public:
  void f_Down(eng::Vec2 _pos) override;
  void f_Drag(eng::Vec2) override {}
  void f_Up(eng::Vec2) override {}

  bool f_IsTarget() const override;
  std::string f_TargetName() const override;
  eng::Vec3 f_TargetPosition() const override;

  E_Button e_enum = E_Button::quit;

 private:
  eng::Routine IEClik();
};
