#pragma once
// The test ids, used when the facade is testing. AdMob's are its published
// test ids; the others are the ids the desktop plug-in's simulated networks accept.

#include "sdk/Ads/AdUnits/AdUnitsAndroid.h"

class AdUnitsDummyAndroid : public AdUnitsAndroid {
 public:
  void Awake() override;
  // The test record of a network other than AdMob: "test-<network>-<kind>-<price>".
  static AdUnitsDataShort TestIds(const std::string& network);
};
