#pragma once
// The bar at the right edge: how far the current tool's work has come, with
// its icon. Drains at every turn, fills a share per solved problem, praises
// when full, pulses as a reminder after 5 s of idleness.
//
// Counting and showing are apart: a turn counts from the moment it starts
// (ProgressShares), while the bar may still be finishing the last turn's
// share and draining; shares solved meanwhile wait until the bar shows the
// new turn.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/Game/Progress/ProgressShares.h"
#include "game/Other/Singleton.h"

namespace eng {
class SpriteMask;
}
class C_ProgressIcon;
class C_Problem;

class C_ProgressBar : public eng::Component, public Singleton<C_ProgressBar> {
 public:
  void Update() override;

  void f_Init();
  void f_Activ(bool _acitv);
  void f_ChangeIcon();
  // `_solved` is solved: what its share has not counted yet is added, animated.
  void f_AddProgress(const C_Problem& _solved);
  // Work on `_worked` moves the fill at once, up to its share.
  void f_SetNewCurve(const C_Problem& _worked, float _value);
  // The current step-problem's shares start counting.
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
  struct Share {
    float from = 0.0f;
    float to = 0.0f;
    bool completes = false;  // the turn is full with it: spark and praise at its end
  };
  // After the drain: the current turn's fill, then the shares that waited for it.
  void ShowTurn();
  void StartWaiting();
  eng::Transform& Trans() { return mt_trans ? *mt_trans : transform(); }
  void SetScale(float v) { Trans().setLocalScale({v, v, 1.0f}); }
  eng::Routine IEActiv(bool _activ);
  eng::Routine IEWorkProgressActiv();
  eng::Routine IEAddProgress(Share _share);
  eng::Routine IEWait(int _countWait);

  ProgressShares m_shares;
  std::vector<Share> m_waiting;
  bool m_turnShown = false;  // the bar shows the turn being counted
};
