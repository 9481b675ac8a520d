#pragma once
// What the interstitial and the reward share: a load is refused while an ad
// is held or a lock runs, except right after a failure; a failure counts
// against the head rule and loads the next.

#include "sdk/Ads/Units/ExampleAdUnit.h"

class ExampleFullScreen : public ExampleAdUnit {
 public:
  // An ad given up on (its network went quiet): hidden and destroyed, so the next load starts afresh.
  void Destroy() override { DestroyDriven(); }

 protected:
  using ExampleAdUnit::ExampleAdUnit;
  bool IsRefused() const override;
  void FailedToLoad(int32_t code) override;
};
