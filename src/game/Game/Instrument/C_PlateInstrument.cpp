/*
 * Slides the plate between two heights and keeps it active only while it is in or moving. f_Activ
 * compares the request with the active flag, which changes at the end of a slide out, so a request
 * to come in during that slide is ignored.
 */
#include "game/Game/Instrument/C_PlateInstrument.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Mananger/C_Sound.h"
#include "game/Other/C_Curve.h"
#include "game/UI/C_Targets.h"

namespace {
constexpr float kOutY = -1.3f;
constexpr float kInY = -0.6f;
constexpr float kSpeed = 1.0f;
constexpr int kSlideEffect = 9;
}  // namespace

void C_PlateInstrument::f_Init() {
  StopRoutine("IEActiv");
  gameObject().SetActive(false);
  Trans().setLocalPosition({0.0f, kOutY, Trans().localPosition().z});
}

void C_PlateInstrument::f_Activ(bool _activ) {
  if (gameObject().activeSelf() == _activ) return;
  // Needed for the way in, so the plate is visible while it moves; on the way out it is active
  // already.
  gameObject().SetActive(true);
  StartRoutine("IEActiv", IEActiv(_activ));
}

eng::Routine C_PlateInstrument::IEActiv(bool _activ) {
  C_Sound::Other(kSlideEffect);
  // Starts from the current height, so a restarted slide does not jump.
  eng::Curve y = C_Curve::f_GetCurve(Trans().localPosition().y, _activ ? kInY : kOutY);
  co_await eng::TweenCurve(
      kSpeed, y,
      [this](float v) {
        Trans().setLocalPosition({0.0f, v, Trans().localPosition().z});
      },
      [this, _activ] {
        auto* tools = C_InstrumentController::_get;
        // A greeting for the first step only: voice 4, 5 or 6, as the upper bound is not included.
        if (_activ && tools && tools->m_step == 0) C_Sound::Voice(eng::Random::Range(4, 7));
        gameObject().SetActive(_activ);
        // The tools on it can be reached now.
        if (_activ) C_Targets::Request();
      });
}
