/*
 * Turns a press into a click: f_Down locks input and starts a routine that plays the sound and
 * scales the button, then passes its role to C_UI.
 */
#include "game/UI/C_Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/physics/BoxCollider.h"
#include "game/Mananger/C_Sound.h"
#include "game/Other/C_Curve.h"
#include "game/UI/C_TouchController.h"
#include "game/UI/C_UI.h"

namespace {
constexpr float kClikSpeed = 4.0f;  // 0.25 s
constexpr int kClikSound = 0;
}  // namespace

void C_Button::f_Down(eng::Vec2) {
  // The press ends the touch: the button never sees a drag or a release.
  C_TouchController::Lock();
  StartRoutine("IEClik", IEClik());
}

eng::Routine C_Button::IEClik() {
  // With the collider off, f_IsTarget is false until the click has been handed over.
  f_ActivCollider(false);
  C_Sound::Other(kClikSound);
  co_await eng::TweenCurve(
      kClikSpeed, C_Curve::f_GetCurve(1.0f, 0.9f, 1.0f, 0.5f), [this](float v) { SetScale(v); },
      [this] {
        // Nothing in this class unlocks input again; that is left to what the click starts.
        C_UI::f_Clik(e_enum);
        f_ActivCollider(true);
      });
}

bool C_Button::f_IsTarget() const { return gameObject().activeInHierarchy() && mc_collider && mc_collider->enabled; }

std::string C_Button::f_TargetName() const { return std::string("button:") + E_ButtonName(e_enum); }

eng::Vec3 C_Button::f_TargetPosition() const { return C_Targets::AreaCentre(*this); }
