/*
 * Switches an object between shown and hidden through a scale tween run by the IEActiv routine. A
 * new switch stops the running tween first, so two never write the scale together.
 */
#include "game/Other/A_ActivObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/physics/BoxCollider.h"
#include "game/Other/C_Curve.h"

namespace {
constexpr float kPopSpeed = 4.0f;  // 0.25 s
}

void A_ActivObj::Awake() {
  if (!mt_trans) mt_trans = &transform();
  if (!mc_collider) mc_collider = gameObject().GetComponent<eng::BoxCollider>();
}

void A_ActivObj::SetScale(float v) { mt_trans->setLocalScale({v, v, 1.0f}); }

void A_ActivObj::f_Init() {
  StopRoutine("IEActiv");
  SetScale(0.0f);
  f_ActivCollider(false);
  gameObject().SetActive(false);
}

void A_ActivObj::f_ActivCollider(bool _activ) {
  if (mc_collider) mc_collider->enabled = _activ;
}

void A_ActivObj::f_Activ(bool _activ) {
  if (gameObject().activeSelf() == _activ) return;
  f_ActivCollider(_activ);
  StopRoutine("IEActiv");
  // Needed before a pop-in, which starts from a hidden object; a pop-out stays visible until its
  // tween ends.
  gameObject().SetActive(true);
  StartRoutine("IEActiv", IEActiv(_activ));
}

eng::Routine A_ActivObj::IEActiv(bool _activ) {
  // A pop-out starts from the present scale, so interrupting a pop-in at 0.6 shrinks from 0.6
  // without a jump.
  eng::Curve curve = _activ ? C_Curve::f_GetActivScale() : C_Curve::f_GetCurve(mt_trans->localScale().x, 0.0f);
  co_await eng::TweenCurve(
      kPopSpeed, curve, [this](float v) { SetScale(v); },
      [this, _activ] {
        f_ActivCollider(_activ);
        gameObject().SetActive(_activ);
      });
}
