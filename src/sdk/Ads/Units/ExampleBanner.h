#pragma once
// The banner: shown as soon as it loads once the game has asked for banners;
// destroyed when its countdown ends or its load fails, and then the next rule loads.

#include "sdk/Ads/Units/ExampleAdUnit.h"

class ExampleBanner final : public ExampleAdUnit {
 public:
  // The plug-in's banner takes the facade's gravity.
  ExampleBanner(EAdNetworkType::E _network, AdUnitsId _adUnitsId);

  void SetGravity(EGravity::E _gravity) override;
  void Hide() override;
  void Destroy() override;
  void OnLoaded() override;
  void OnClicked() override;
  void OnDestroy() override;

 private:
  bool IsRefused() const override { return m_lock.IsLock(m_adUnitPrice); }
  void FailedToLoad(int32_t code) override;
};
