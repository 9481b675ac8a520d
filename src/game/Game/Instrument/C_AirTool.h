#pragma once
// The air tool, a placing tool: dragged onto its place and let go, it slides
// onto it (0.5 s) and stays there for the rest of the treatment; let go
// anywhere else it returns to the plate.

#include "game/Game/Instrument/C_Instrument.h"

namespace eng {
class GameObject;
}

class C_AirTool : public C_Instrument {
 public:
  using C_Instrument::f_Up;
  static constexpr int kPlaceEffect = 15;
  static constexpr float kSlideSpeed = 2.0f;  // 0.5 s

  ~C_AirTool() override;
  void f_Init() override;
  void f_Muve(eng::Vec2 _pos) override;
  void f_Up() override;
  void f_RayDone(C_Problem* _problem) override;
  std::string f_ClassName() const override { return "C_AirTool"; }

  // The air tool set down in the current treatment, or nullptr.
  static C_AirTool* f_Placed() { return s_placed; }

  eng::GameObject* mg_anim = nullptr;
  eng::Transform* mt_parentStart = nullptr;

 private:
  eng::Routine IEMuve(C_Problem* _problem);
  eng::Routine IEPlateBack();
  void Placed(C_Problem* _problem);
  static inline C_AirTool* s_placed = nullptr;
};
