#pragma once
// The forceps: held on the marked tooth for a second (summed over the
// press), they grip it, rock it and pull it out; then the tooth is carried
// to the tray and dropped after 0.3 s over it. A release during the pull
// lets the pull finish and sends the forceps home holding the tooth.

#include "game/Game/Instrument/C_Instrument.h"
#include "game/Game/Instrument/S_Jaws.h"
#include "game/Game/Instrument/ToolFx.h"

class C_ForcepcProblem;

class C_Forceps : public C_Instrument {
 public:
  using C_Instrument::f_Down;
  using C_Instrument::f_Drag;
  using C_Instrument::f_Up;
  std::string f_ClassName() const override { return "C_Forceps"; }
  void f_Init() override;
  void f_Down() override;
  void f_Muve(eng::Vec2 _pos) override;
  void f_Drag() override;
  void f_Up() override;
  bool f_Ray() override;
  void f_Cloce();

  S_Jaws s_jaws;
  C_ForcepcProblem* c_problem = nullptr;
  float m_time = 0.0f;
  float m_timeWait = 0.0f;
  bool m_up = false;
  bool m_work = false;
  tool_fx::S_HeldDrawing s_held;  // the pulled tooth, drawn over the forceps and the tray

 private:
  eng::Routine IEWork();
  eng::Routine IEClac();
  void SetTilt(float z);
  void TouchTooth(C_Problem* problem);
  void DropOnTray();
};
