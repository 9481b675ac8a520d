#pragma once
// The own network's banner in the banner strip at the top or the bottom of
// the screen: a standard banner (picture, icon, title, install button and the
// network's mark, 6.4 h wide) or a single picture. It is h high, h from the
// plug-in's banner height, so that own and platform banners take the same room.
// A tap anywhere on it opens the advertised product.

#include <memory>
#include <string>

#include "sdk/Ads/Enums/EGravity.h"
#include "sdk/Views/Screens/AdUnits/ViewAdUnits.h"

namespace eng {
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace eng

class IViewBanner {
 public:
  virtual ~IViewBanner() = default;
  virtual void SetGravity(EGravity::E _eGravity) = 0;
  virtual void Show(IOnLoaderAdUnit* _onLoaderAdUnit, IOnClientAdUnit* _onClientAdUnit,
                    const std::string& _urlClick) = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
};

class ViewBanner : public ViewAdUnits, public IViewBanner {
 public:
  static constexpr float kWidth = 6.4f;  // in banner heights
  static IViewBanner* _this() { return mi_this; }

  eng::Transform* mh_trans = nullptr;
  eng::BoxCollider2D* mh_coll2DRedirect = nullptr;
  eng::GameObject* mh_objTypeImageOnly = nullptr;
  eng::SpriteRenderer* mh_spRenImageOnly = nullptr;
  eng::GameObject* mh_objTypeStandart = nullptr;
  eng::SpriteRenderer* mh_spRenScreen = nullptr;
  eng::Text* mh_textTitle = nullptr;
  eng::SpriteRenderer* mh_spRenIcon = nullptr;
  eng::SpriteRenderer* mh_spRenButtonInstall = nullptr;
  eng::SpriteRenderer* mh_spRenBackground = nullptr;
  eng::SpriteRenderer* mh_spRenVivuriDev = nullptr;
  float m_bannerHeight = 0;
  float m_iconHeightUnit = 1, m_screenHeightUnit = 1, m_screenIOHeightUnit = 1;

  ~ViewBanner() override;
  void Init() override;
  void SetLanguage() override {}
  void SetPortrait() override { SetOrientation(); }
  void SetLandscape() override { SetOrientation(); }
  bool SetSprites() override;
  void SetGravity(EGravity::E _eGravity) override;
  using AView::Show;
  void Show(IOnLoaderAdUnit* _onLoaderAdUnit, IOnClientAdUnit* _onClientAdUnit, const std::string& _urlClick) override;
  void Hide() override;
  void Destroy() override { ViewAdUnits::Destroy(); }
  // A banner stays on screen after its close: only the ad unit is told.
  void OnClosing() override;

 private:
  void SetOrientation();
  void Layout();
  // Runs `step` on the main-thread queue while this view lives.
  void Queue(void (ViewBanner::*step)());
  void ShowIfReady();

  static inline IViewBanner* mi_this = nullptr;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
