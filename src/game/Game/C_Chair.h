#pragma once
// The dentist's chair and the tool table, which rise and go down together.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Routine.h"
#include "game/Game/S_PosChair.h"

class C_Chair : public eng::Component {
 public:
  void f_Init();
  void f_SetPos(float _pos, float _scale, float _posTable, float _scaleTable);
  eng::Routine IEWork(bool _activ);

  std::array<S_PosChair, 2> c_pos;
  eng::Transform* mt_trans = nullptr;
  eng::Transform* mt_table = nullptr;
  eng::Curve ac_muve;
  float m_speed = 1.0f;
};
