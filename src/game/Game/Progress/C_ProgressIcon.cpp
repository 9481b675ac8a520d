/*
 * Pops up the current tool's icon for a new turn and pulses it on request, both by scaling one
 * transform. f_Activ reads the sprite from the instrument controller, so that controller must
 * already be on the new tool.
 */
#include "game/Game/Progress/C_ProgressIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Mananger/C_Sound.h"
#include "game/Other/C_Curve.h"

namespace {
constexpr float kSpeed = 3.0f;
constexpr int kPopEffect = 10;
}  // namespace

void C_ProgressIcon::f_Init() {
  StopRoutine("IEActiv");
  SetScale(0.0f);
  gameObject().SetActive(false);
}

void C_ProgressIcon::f_Activ() {
  // Stops a pop that is still running and returns the scale to 0.
  f_Init();
  if (ms_icon && C_InstrumentController::_get) ms_icon->sprite = C_InstrumentController::_get->f_GetIconProgress();
  gameObject().SetActive(true);
  StartRoutine("IEActiv", IEActiv());
}

eng::Routine C_ProgressIcon::IEActiv() {
  C_Sound::Other(kPopEffect);
  co_await eng::TweenCurve(kSpeed, C_Curve::f_GetActivScale(), [this](float v) { SetScale(v); });
}

void C_ProgressIcon::f_SetWorkInstrument() { StartRoutine("IESetWorkInstrument", IESetWorkInstrument(true)); }

// The first pass starts the second with _again false, which ends the chain.
eng::Routine C_ProgressIcon::IESetWorkInstrument(bool _again) {
  co_await eng::TweenCurve(
      kSpeed, C_Curve::f_GetCurve(1.0f, 1.2f, 1.0f, 0.5f), [this](float v) { SetScale(v); },
      [this, _again] {
        if (_again) StartRoutine("IESetWorkInstrument", IESetWorkInstrument(false));
      });
}
