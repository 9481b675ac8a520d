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
}  // namespace

void OwnNetwork::Install() {
  OwnLoaders::Install(CreateLoader);
  AdsTargets::SetUrlDomins(
      [](const std::string& image, const std::string& video) { LoaderAdUnit::SetUrlDomins(image, video); });
  ViewAdUnits::RegisterTargets();
}
