#pragma once
// The interstitial: held when loaded until the scheduler shows it; its
// destroy after the ad tells the game the ad was shown.

#include "sdk/Ads/Units/ExampleFullScreen.h"

class ExampleInterstitial final : public ExampleFullScreen {
 public:
  ExampleInterstitial(EAdNetworkType::E _network, AdUnitsId _adUnitsId);
  void OnLoaded() override;
  void OnDestroy() override;

 private:
  void Closed() override { me_adUnitStatus = EAdUnitStatus::_NULL; }
};
