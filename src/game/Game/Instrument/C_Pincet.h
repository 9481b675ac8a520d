#pragma once
// The tweezers: they grip an object on the first touch and drop it on the
// tray after 0.3 s over it.

#include "game/Game/Instrument/C_Instrument.h"
#include "game/Game/Instrument/S_Jaws.h"
#include "game/Game/Instrument/ToolFx.h"

class C_Pincet : public C_Instrument {
 public:
  using C_Instrument::f_Down;
  using C_Instrument::f_Drag;
  using C_Instrument::f_Up;
  std::string f_ClassName() const override { return "C_Pincet"; }
  void f_Init() override;
  void f_Down() override;
  void f_Drag() override;
  void f_Up() override;
  bool f_Ray() override;
  void f_Return() override;
  void f_OpenPincet(bool _open);
  // The tray in or out, only while something is held.
  void f_ActivTrelka(bool _activ);

  S_Jaws s_jaws;
  eng::Transform* mt_problem = nullptr;  // the object held
  C_Problem* c_held = nullptr;           // its problem
  float m_stepWait = 0.0f;
  tool_fx::S_HeldDrawing s_held;  // what it took, drawn over the tweezers and the tray

 private:
  void Grip(C_Problem& problem);
  void DropOnTray();
};
