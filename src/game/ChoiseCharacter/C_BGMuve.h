#pragma once
// The waiting room, scrolled sideways with a finger. A short touch is a tap
// that picks the patient under the finger.

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/UI/I_Touch.h"

namespace eng {
class BoxCollider;
}
class C_Character;
class C_Door;

class C_BGMuve : public eng::Component, public I_Touch {
 public:
  void f_Init();
  void f_Down(eng::Vec2 _pos) override;
  void f_Drag(eng::Vec2 _pos) override;
  void f_Up(eng::Vec2 _pos) override;
  void f_Ray(eng::Vec3 _pos);
  void f_Muve(float _x);

  eng::Routine IEMuveStart();
  // Scrolls to the far end while `_character` walks; hosted on the room.
  void f_StartMuveWork(C_Character* _character);

  eng::Transform* mt_trans = nullptr;
  eng::Transform* mt_target = nullptr;
  eng::BoxCollider* mc_collider = nullptr;
  C_Door* c_door = nullptr;
  eng::Curve ac_muveStart;
  float m_speedMuveStart = 0.5f;
  float m_clik = 0.0f;
  float m_muve = 0.0f;
  eng::Vec2 m_maxPos{0, 0};

 private:
  eng::Transform& Trans() { return mt_trans ? *mt_trans : transform(); }
  eng::Routine IEMuveWork(C_Character* _character);
};
