#pragma once
// The bar at the right edge: how far the current tool's work has come, with
// its icon. Drains at every turn, fills a share per solved problem, praises
// when full, pulses as a reminder after 5 s of idleness.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Curve.h"
#include "engine/core/Routine.h"
#include "game/Other/Singleton.h"

namespace eng {
class SpriteMask;
}
class C_ProgressIcon;

class C_ProgressBar : public eng::Component, public Singleton<C_ProgressBar> {
 public:
  void Update() override;

  void f_Init();
  void f_Activ(bool _acitv);
  void f_ChangeIcon();
  void f_AddProgress();
  void f_SetNewCurve(float _value);
  void f_SetNewCurve();
  void f_ReactChoiseInstrument();
  void SetRadioValue(float _value);
  void f_StopWait();

  eng::Transform* mt_trans = nullptr;
  eng::SpriteMask* ms_mask = nullptr;
  C_ProgressIcon* c_icons = nullptr;
  eng::Curve ac_work;
  float m_stepProblem = 0.0f;
  float m_stepWork = 0.0f;
  float m_xPos = 0.0f;
  float m_wait = 0.0f;
  bool m_waitWork = false;

 private:
  eng::Transform& Trans() { return mt_trans ? *mt_trans : transform(); }
  void SetScale(float v) { Trans().setLocalScale({v, v, 1.0f}); }
  eng::Routine IEActiv(bool _activ);
  eng::Routine IEWorkProgressActiv();
  eng::Routine IEAddProgress();
  eng::Routine IEWait(int _countWait);
};
