#pragma once
// The game top: the own network's panel of games, always through its loader.
// It keeps price 0, rule id 0 and no creative id for its events.

#include "sdk/Ads/Units/ExampleAdUnit.h"

class ExampleGameTop final : public ExampleAdUnit {
 public:
  explicit ExampleGameTop(EAdNetworkType::E _network);

  void SetGravity(EGravity::E _gravity) override;
  void Hide() override;
  void Destroy() override;
  void OnLoaded() override;
  void OnShowing() override;
  void OnDestroy() override { Destroy(); }

 private:
  void LoadNow(int32_t price, int32_t ruleId, const RuleCrossData* ruleCrossData) override;
  bool IsRefused() const override { return m_lock.IsLock(0); }
  void FailedToLoad(int32_t code) override;
};
