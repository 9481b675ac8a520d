#pragma once
// The test ids, used when the facade is testing; from the configuration's
// "AdUnitsDummyAndroid" member (by default the networks' test ids).

#include "sdk/Ads/AdUnits/AdUnitsAndroid.h"

class AdUnitsDummyAndroid : public AdUnitsAndroid {
 public:
  void Awake() override;
};
