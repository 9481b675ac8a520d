#pragma once
// The reward: its close hands the scheduler's waiting callback whether the
// reward was earned.

#include "sdk/Ads/Units/ExampleFullScreen.h"

class ExampleReward final : public ExampleFullScreen {
 public:
  ExampleReward(EAdNetworkType::E _network, AdUnitsId _adUnitsId);
  void OnLoaded() override;
  void OnRewarded() override;
  void OnDestroy() override;

  bool m_isRewardFinished = false;

 private:
  void Closed() override;
};
