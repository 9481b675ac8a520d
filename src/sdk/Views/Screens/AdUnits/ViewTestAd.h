#pragma once
// The labelled stand-in for an outside network's ad where the plug-in draws
// none (the desktop's simulated networks): a card with the network's name and
// "test ad", full-screen with a close button for interstitials and rewards,
// in the banner's place and size for banners. Made on the views root the first
// time one shows; each kind has its own card, so a banner stays under a
// full-screen ad.

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "sdk/Ads/Enums/EGravity.h"
#include "sdk/Views/Screens/Common/AView.h"

namespace eng {
class GameObject;
class SpriteRenderer;
class Text;
}  // namespace eng

class ViewTestAd : public AView {
 public:
  static constexpr int kOrder = 900;  // over every other view
  static constexpr const char* kTestAd = "test ad";

  // The stand-in's card, made on the views root when missing; nullptr without a root.
  static ViewTestAd* Of(bool _fullScreen);

  // Shows the card for `_network` ("_ADMOB"); a tap on the close of a full-screen card calls `_onClose`.
  void ShowAd(const std::string& _network, EGravity::E _gravity, std::function<void()> _onClose);
  void Hide() override;

  bool isFullScreen() const { return fullScreen_; }
  // "ADMOB test ad": what the card says.
  std::string _label() const;
  AButton* _close() const { return mh_close; }

  ~ViewTestAd() override;
  void Init() override {}
  void SetLanguage() override {}
  void SetPortrait() override { Layout(); }
  void SetLandscape() override { Layout(); }
  void OnClick(AButton* _button) override;
  void OnUpdate() override;

 private:
  void Build(bool fullScreen);
  void Layout();
  void LayOutBanner(float screenWidth);
  void LayOutFullScreen(float screenWidth);

  static inline ViewTestAd* mi_banner = nullptr;
  static inline ViewTestAd* mi_fullScreen = nullptr;
  bool fullScreen_ = false;
  EGravity::E gravity_ = EGravity::BOTTOM;
  eng::Vec2 laidOut_{0, 0};
  std::function<void()> onClose_;
  eng::SpriteRenderer* mh_backdrop = nullptr;
  eng::SpriteRenderer* mh_card = nullptr;
  eng::Text* mh_name = nullptr;
  eng::Text* mh_testAd = nullptr;
  AButton* mh_close = nullptr;
};
