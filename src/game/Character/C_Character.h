#pragma once
// A patient in the waiting room: stands at its group's left or right place,
// and when tapped walks off while the room scrolls to the door.

#include <vector>

#include "engine/core/Math.h"
#include "game/Character/A_Animation.h"
#include "game/Character/E_Character.h"
#include "game/Character/FigureLayer.h"
#include "game/UI/C_Targets.h"

class C_Door;

class C_Character : public A_Animation, public I_Target {
 public:
  void f_Init() override;
  using A_Animation::f_Activ;
  void f_Activ(bool _leftPos) override;
  void f_Clik();
  void f_DoneMuve(C_Door* _door);

  bool f_IsTarget() const override;
  std::string f_TargetName() const override;
  eng::Vec3 f_TargetPosition() const override;

  eng::Transform* mt_trans = nullptr;
  eng::Transform* mt_startParent = nullptr;
  std::vector<eng::Vec3> m_startPosWork;  // [0] left place, [1] right place
  E_Character e_character = E_Character::Bear;
  float m_speed = 1.0f;

 private:
  eng::Transform& Trans() { return mt_trans ? *mt_trans : transform(); }
  eng::Routine IEMuve();
  eng::Routine IEDoneMuve(C_Door* _door);
  eng::Routine IEStepIn(C_Door* _door);
  FigureLayer m_layer;
};
