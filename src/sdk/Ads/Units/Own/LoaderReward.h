#pragma once
// The own network's rewarded ad: loaded and shown like the interstitial, ready
// once its icon and picture are here. Its video is not downloaded: no view
// plays one.

#include "sdk/Ads/Units/Own/LoaderInterstitial.h"

class LoaderReward final : public LoaderInterstitial {
 public:
  explicit LoaderReward(IOnClientAdUnit* _onClientAdUnit) : LoaderInterstitial(EAdUnitType::_REWARD, _onClientAdUnit) {}
};
