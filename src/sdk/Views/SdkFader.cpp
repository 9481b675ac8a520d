/*
 * Fades the screen to black and back, one frame at a time. The public calls store a step function
 * and a finish callback through SetCallBack, which also activates the object; Update then runs the
 * step until it returns true and calls the callback. A full fade is two half fades chained through
 * that callback. One pair of callbacks is held at a time, so a caller should wait for its callback
 * before starting another fade.
 */
#include "sdk/Views/SdkFader.h"

#include <utility>

#include "engine/automation/EventTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "sdk/SdkSingletons.h"
#include "sdk/TambroEntry.h"
#include "sdk/Views/ViewResources.h"

namespace {
void Trace(const char* state) { eng::EventTrace::Emit("fader", {{"state", state}}); }
}  // namespace

SdkFader::~SdkFader() {
  if (Fader::mi_this == this) Fader::mi_this = nullptr;
}

void SdkFader::Init() {
  // A second fader does not replace the registered one, but it is still made clear and hidden.
  if (!Fader::mi_this) {
    SdkSingletons::Claim(Fader::mi_this, this);
  }
  SetAlpha(0);
  gameObject().SetActive(false);
}

void SdkFader::SetOrientation(eng::Vec2 _fullSize) {
  if (mh_sprite) {
    // The sprite comes from the view resources, so they must be laid out before the fader.
    if (ViewResources* r = ViewResources::_this()) mh_sprite->sprite = r->_rect_180_angle_0_pivol_center();
    mh_sprite->SetSlicedSize(_fullSize);
  }
  if (mh_boxCollider) mh_boxCollider->setSize(_fullSize);
}

void SdkFader::SetAlpha(float alpha) {
  if (mh_sprite) mh_sprite->color = {0, 0, 0, alpha};
}

// One number serves as both position and alpha, which fits the two ends used here, 0 and 1;
// between them the curve decides.
void SdkFader::Prepair(float alpha) {
  SetAlpha(alpha);
  step_ = alpha;
}

void SdkFader::SetCallBack(Step step, OnFader finish, float startAlpha) {
  // Starting over a running fade drops its callback: whoever waits for it would wait forever.
  if (mDL_faderActionType) eng::Log::Error("SdkFader: a fade started while another ran; the earlier callback is lost");
  mDL_faderActionType = std::move(step);
  mDL_faderActionFinish = std::move(finish);
  Prepair(startAlpha);
  gameObject().SetActive(true);
}

void SdkFader::Update() {
  if (!mDL_faderActionType || !mDL_faderActionType()) return;
  // Both members are emptied before the callback runs, so it can start the next fade at once. The
  // local copy keeps the running closure alive while that fade stores its own.
  mDL_faderActionType = nullptr;
  OnFader finish = std::move(mDL_faderActionFinish);
  mDL_faderActionFinish = nullptr;
  if (finish) finish();
}

bool SdkFader::StepUp() {
  // At 1.233 a second a half fade takes about 0.81 s. The step that passes 1 still returns false;
  // the next call sets exactly 1 and reports black.
  if (step_ < 1) {
    step_ += eng::Time::deltaTime() * kSpeed;
    SetAlpha(mac_color.Evaluate(step_));
    return false;
  }
  step_ = 1;
  SetAlpha(mac_color.Evaluate(1));
  isFaderBlack_ = true;
  Trace("black");
  return true;
}

bool SdkFader::StepDown() {
  if (step_ > 0) {
    step_ -= eng::Time::deltaTime() * kSpeed;
    SetAlpha(mac_color.Evaluate(step_));
    return false;
  }
  step_ = 0;
  SetAlpha(mac_color.Evaluate(0));
  isFaderBlack_ = false;
  gameObject().SetActive(false);
  Trace("clear");
  return true;
}

void SdkFader::StartingTo50(OnFader _onFader50) {
  SetCallBack([this] { return StepUp(); }, std::move(_onFader50), 0);
  Trace("to_black");
}

void SdkFader::StartingFrom50(OnFader _onFader100) {
  SetCallBack([this] { return StepDown(); }, std::move(_onFader100), 1);
  Trace("to_clear");
}

void SdkFader::StartingTo100(OnFader _onFader50, OnFader _onFader100) {
  // The first callback runs under full black and must not start a fade itself, since the fade back
  // would replace it.
  auto atBlack = [this, first = std::move(_onFader50), second = std::move(_onFader100)]() mutable {
    Prepair(1);
    if (first) first();
    StartingFrom50(std::move(second));
  };
  StartingTo50(std::move(atBlack));
}

void SdkFader::BlackToTransparent(OnFader _onFader100) {
  // When the screen is not black there is nothing to clear, so the callback comes at once.
  if (isFaderBlack_) return StartingFrom50(std::move(_onFader100));
  if (_onFader100) _onFader100();
}
