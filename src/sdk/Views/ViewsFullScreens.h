#pragma once
// The part of the views rig that holds the modal views, with a black backdrop
// and two screen-sized input blockers (2D and 3D) behind them. Its views are
// kept in one order, the order of every fan-out: interstitial, reward, rate
// app, exit offer, languages, legal texts, parental gate, settings (those not
// built yet are left out). Activation nests: every Activated is one holder,
// every Deactivated lets the latest go; the layer is up while any holds it.

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "sdk/Views/IViewsFullScreens.h"

namespace eng {
class SpriteRenderer;
}
class AView;
class ViewAppQuitTry;
class ViewInterstitial;
class ViewLanguages;
class ViewLegal;
class ViewParentControl;
class ViewRateApp;
class ViewReward;
class ViewSettings;

class ViewsFullScreens : public eng::Component, public IViewsFullScreens {
 public:
  static IViewsFullScreens* _this() { return mi_this; }

  eng::SpriteRenderer* mh_spRenBackground = nullptr;
  eng::BoxCollider2D* mh_collider_2D = nullptr;
  eng::BoxCollider* mh_collider_3D = nullptr;
  ViewInterstitial* mc_viewInterstitial = nullptr;
  ViewReward* mc_viewReward = nullptr;
  ViewRateApp* mc_viewRateApp = nullptr;
  ViewAppQuitTry* mc_viewAppQuitTry = nullptr;
  ViewLanguages* mc_viewLanguages = nullptr;
  ViewLegal* mc_viewLegal = nullptr;
  ViewParentControl* mc_viewParentControl = nullptr;
  ViewSettings* mc_viewSettings = nullptr;

  ~ViewsFullScreens() override;
  // Registers (once), initialises its views in order and hides the backdrop and blockers.
  void Init();
  void SetLanguage();
  void SetPortrait();
  void SetLandscape();

  void Activated(bool _isBackground) override { Activated(_isBackground, 1); }
  // One more holder: the banner and game top pause with the first, the backdrop is this one's.
  void Activated(bool _isBackground, float _alpha) override;
  // The latest holder lets go: the one before gets its backdrop back; with the last, all is off.
  void Deactivated() override;
  // How many screens hold the layer.
  size_t _holders() const { return ml_holders.size(); }
  eng::BoxCollider2D* _collider_2D() override { return mh_collider_2D; }
  eng::BoxCollider* _collider_3D() override { return mh_collider_3D; }

  // The views in fan-out order.
  std::vector<AView*> Views() const;

 private:
  struct Backdrop {
    bool shown;
    float alpha;
  };
  void Resize();
  void SetPaused(bool _isPause);
  void ShowBackdrop(Backdrop _backdrop);
  void SetBlockers(bool on);
  std::vector<Backdrop> ml_holders;
  static inline IViewsFullScreens* mi_this = nullptr;
};
