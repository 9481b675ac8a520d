/*
 * Plays a short scale animation for a press, then hands the press to its callback. Click stores
 * the callback and starts the IEClick routine, whose running state doubles as the busy flag; the
 * routine ends in OnClick, which delivers what was stored.
 */
#include "sdk/Views/Screens/Common/AButton.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "sdk/Views/TambroViews.h"

namespace {
constexpr float kPressSpeed = 4.44f;
}

void AButton::Click(::OnClick _onClick) {
  if (isPressing()) return;
  mDL_onClick = std::move(_onClick);
  StartRoutine("IEClick", IEClick());
}

eng::Routine AButton::IEClick() {
  const eng::Curve* curve = TambroViews::_this() ? &TambroViews::_this()->_acButtonClick() : nullptr;
  float t = 0;
  co_await eng::NextFrame{};
  for (;;) {
    t += co_await eng::FrameTime{} * kPressSpeed;
    if (t >= 1) break;
    // A curve value of 1 with the default height of 0.1 gives a scale of 1.1. Without a root the
    // scale stays 1, but the press still runs its time and is delivered.
    float s = 1 + (curve ? curve->Evaluate(t) : 0.0f) * m_clickScaleHeight;
    eng::Vec3 scale = transform().localScale();
    transform().setLocalScale({s, s, scale.z});
    co_await eng::NextFrame{};
  }
  // Must come before OnClick: a callback that hides the button stops this routine, and the button
  // would keep its last scale.
  transform().setLocalScale({1, 1, 1});
  OnClick();
}

void AButton::OnClick() {
  // Taken first: the view's answer may hide this button, which stops the animation.
  ::OnClick callback = std::move(mDL_onClick);
  mDL_onClick = nullptr;
  if (callback) callback(this);
}

void AButton::SetLanguage(const std::string& _text) {
  if (mh_text) mh_text->text = _text;
}

void AButton::SetBgSprite(const std::shared_ptr<const eng::Sprite>& _sprite) {
  if (mh_spRen) mh_spRen->sprite = _sprite;
}

void AButton::SetBgColliderSize(float _width, float _height) {
  if (mh_boxCollider) mh_boxCollider->setSize({_width, _height});
}
