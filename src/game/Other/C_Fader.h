#pragma once
// The game's own black fade for level switches. At full black it hides the
// corner buttons, silences everything and asks the SDK for an interstitial;
// when that has closed it runs the pending action and uncovers the screen.

#include <functional>

#include "engine/core/Component.h"
#include "game/Other/Singleton.h"
#include "sdk/TambroDelegates.h"

namespace eng {
class SpriteRenderer;
}

class C_Fader : public eng::Component, public Singleton<C_Fader> {
 public:
  using f_ActivWorkFader = std::function<void()>;

  void Awake() override;
  void Update() override;

  // Clear and hidden.
  void f_Init();
  // Starts the fade to black; `_onFaderShow` runs once the interstitial has closed.
  void f_Show(f_ActivWorkFader _onFaderShow);

  f_ActivWorkFader mf_activWorkFader;
  eng::SpriteRenderer* m_spRen = nullptr;
  bool m_isOn = false;
  float m_step = 0.0f;
  bool m_waitInter = false;   // the interstitial was asked for; waiting for its closed callback
  bool m_interShown = false;  // an interstitial really showed in this switch

 private:
  void SetAlpha(float a);
  void ReachedBlack();
  void OnInterstitialBeforeShowing(bool _isBeforeShowing);
  void OnInterstitialClosed(EAdUnitStatus::E _status);
};
