/*
 * Pops a panel open and shut by scaling it. Opening ends by unlocking touch and passing the turn
 * on, so neither happens before the panel is fully shown. Closing ends in f_Init, which hides it
 * again.
 */
#include "game/Game/Problem/C_FrameScanerProblem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "game/Game/Instrument/ToolFx.h"
#include "game/Mananger/C_Sound.h"
#include "game/Other/C_Curve.h"
#include "game/UI/C_TouchController.h"

namespace {
constexpr float kSpeed = 2.0f;  // 0.5 s
constexpr int kOpenVoice = 19;
}  // namespace

void C_FrameScanerProblem::f_Init() {
  Register(this);
  Trans().setLocalScale({0, 0, 1});
  gameObject().SetActive(false);
}

void C_FrameScanerProblem::f_Activ(bool _activ) {
  // f_Init leaves the object inactive, so it must be shown before it can visibly grow.
  gameObject().SetActive(true);
  StartRoutine("IEActiv", IEActiv(_activ));
}

eng::Routine C_FrameScanerProblem::IEActiv(bool _activ) {
  auto scale = [this](float v) { Trans().setLocalScale({v, v, 1}); };
  if (_activ) {
    co_await eng::TweenCurve(kSpeed, C_Curve::f_GetActivScale(), scale);
    C_Sound::Voice(kOpenVoice);
    C_TouchController::Unlock();
    tool_fx::NextTurn();
  } else {
    co_await eng::TweenCurve(kSpeed, C_Curve::f_GetCurve(1.0f, 0.0f), scale);
    f_Init();
  }
}
