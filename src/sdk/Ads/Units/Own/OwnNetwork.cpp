#include "sdk/Ads/Units/Own/OwnNetwork.h"

#include <memory>

#include "engine/core/Log.h"
#include "sdk/Ads/AdsTargets.h"
#include "sdk/Ads/Units/Own/LoaderBanner.h"
#include "sdk/Ads/Units/Own/LoaderGameTop.h"
#include "sdk/Ads/Units/Own/LoaderInterstitial.h"
#include "sdk/Ads/Units/Own/LoaderReward.h"
#include "sdk/Ads/Units/OwnLoaders.h"
#include "sdk/Views/Screens/AdUnits/ViewAdUnits.h"
#include "sdk/Views/Screens/AdUnits/ViewBanner.h"
#include "sdk/Views/Screens/AdUnits/ViewInterstitial.h"
#include "sdk/Views/Screens/AdUnits/ViewReward.h"
#include "sdk/Views/Screens/GameTop/ViewGameTop.h"

namespace {
std::unique_ptr<IClientAdUnit> CreateLoader(EAdUnitType::E kind, IOnClientAdUnit* onClientAdUnit) {
  switch (kind) {
    case EAdUnitType::_BANNER:
      return std::make_unique<LoaderBanner>(onClientAdUnit);
    case EAdUnitType::_INTERSTITIAL:
      return std::make_unique<LoaderInterstitial>(onClientAdUnit);
    case EAdUnitType::_REWARD:
      return std::make_unique<LoaderReward>(onClientAdUnit);
    case EAdUnitType::_GAME_TOP:
      return std::make_unique<LoaderGameTop>(onClientAdUnit);
    default:
      eng::Log::Error("SDK: the own network has no creatives of kind " + EAdUnitType::GetString(kind));
      return nullptr;
  }
}
// The view forgets what a loader or its ad unit owned, and only that: the same view may show
// another unit's ad by now. A full-screen ad whose loader goes (its scheduler gave up on it)
// leaves the screen with it.
template <class I>
void Release(I* (*self)(), IOnLoaderAdUnit* content, IOnClientAdUnit* listener, bool withdraw = false) {
  auto* view = dynamic_cast<ViewAdUnits*>(self());
  if (!view) return;
  if (withdraw && content && view->mi_onLoaderAdUnit == content) view->Withdraw();
  if (view->mi_onLoaderAdUnit == content) view->Destroy();
  if (listener && view->mi_onClientAdUnit == listener) view->mi_onClientAdUnit = nullptr;
}

// The interstitial and the reward: shown with their display time, hidden only by the child.
template <class V>
OwnAdViews::View FullScreen() {
  return {[](IOnLoaderAdUnit* content, IOnClientAdUnit* listener, const std::string& urlClick, int32_t time) {
            auto* view = V::_this();
            if (view) view->Show(content, listener, urlClick, time);
            return view != nullptr;
          },
          [] {},
          [](IOnLoaderAdUnit* content, IOnClientAdUnit* listener) { Release(&V::_this, content, listener, true); }};
}

// The banner and the game top: shown and hidden by their scheduler, no display time.
template <class V>
OwnAdViews::View Widget() {
  return {[](IOnLoaderAdUnit* content, IOnClientAdUnit* listener, const std::string& urlClick, int32_t) {
            auto* view = V::_this();
            if (view) view->Show(content, listener, urlClick);
            return view != nullptr;
          },
          [] {
            if (auto* view = V::_this()) view->Hide();
          },
          [](IOnLoaderAdUnit* content, IOnClientAdUnit* listener) { Release(&V::_this, content, listener); }};
}
}  // namespace

void OwnNetwork::Install() {
  OwnLoaders::Install(CreateLoader);
  AdsTargets::SetUrlDomins(
      [](const std::string& image, const std::string& video) { LoaderAdUnit::SetUrlDomins(image, video); });
  ViewAdUnits::RegisterTargets();
  OwnAdViews::Set(EAdUnitType::_BANNER, Widget<ViewBanner>());
  OwnAdViews::Set(EAdUnitType::_INTERSTITIAL, FullScreen<ViewInterstitial>());
  OwnAdViews::Set(EAdUnitType::_REWARD, FullScreen<ViewReward>());
  OwnAdViews::Set(EAdUnitType::_GAME_TOP, Widget<ViewGameTop>());
}
