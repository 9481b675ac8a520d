#pragma once
// The SDK fader: a full-screen black sprite in front of every view, with a
// full-screen box that takes taps while it shows. Its object is active only
// while a fade runs or the screen is held black. A half fade moves the
// position by 1.233 per second of frame time; the alpha follows the template's curve.
// The game reaches it as Fader::_this() (sdk/TambroEntry.h).

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "sdk/IFader.h"

namespace eng {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace eng

class SdkFader : public eng::Component, public IFader {
 public:
  static constexpr float kSpeed = 1.233f;

  eng::SpriteRenderer* mh_sprite = nullptr;
  eng::BoxCollider2D* mh_boxCollider = nullptr;
  eng::Curve mac_color;  // fade position -> alpha

  ~SdkFader() override;
  // Registers as Fader::_this() unless one is registered; clear and hidden.
  void Init();
  void SetOrientation(eng::Vec2 _fullSize);

  void StartingTo50(OnFader _onFader50) override;
  void StartingFrom50(OnFader _onFader100) override;
  void StartingTo100(OnFader _onFader50, OnFader _onFader100) override;
  void BlackToTransparent(OnFader _onFader100) override;

  void Update() override;

  bool m_isFaderBlack() const { return isFaderBlack_; }
  float m_step() const { return step_; }
  bool fading() const { return bool(mDL_faderActionType); }

 private:
  using Step = std::function<bool()>;
  void SetCallBack(Step step, OnFader finish, float startAlpha);
  void Prepair(float alpha);
  void SetAlpha(float alpha);
  bool StepUp();
  bool StepDown();

  Step mDL_faderActionType;
  OnFader mDL_faderActionFinish;
  bool isFaderBlack_ = false;
  float step_ = 0;
};
