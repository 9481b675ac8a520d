#pragma once
// Stand-in for the SDK's full-screen fader: a black sprite in front of
// everything under the views camera, faded over about a second.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "sdk/IFader.h"

namespace eng {
class SpriteRenderer;
}

class OfflineFader : public eng::Component, public IFader {
 public:
  static constexpr float kFadeSeconds = 1.0f;

  // Builds the fader under `parent` (the views rig) and registers it.
  static OfflineFader* Create(eng::GameObject* parent);
  ~OfflineFader() override;

  void StartingTo50(OnFader _onFader50) override;
  void StartingFrom50(OnFader _onFader100) override;
  void StartingTo100(OnFader _onFader50, OnFader _onFader100) override;
  void BlackToTransparent(OnFader _onFader100) override;

  float alpha() const { return alpha_; }

 private:
  void SetAlpha(float a);
  eng::Routine IEFade(float to, OnFader done);
  eng::Routine IEFadeTwice(OnFader atBlack, OnFader done);
  void Fade(float to, OnFader done);

  eng::SpriteRenderer* black_ = nullptr;
  float alpha_ = 0.0f;
};
