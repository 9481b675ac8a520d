#pragma once
// One outside network's ids: its app id and three ad unit ids per ad kind.

#include <array>
#include <string>

#include "sdk/Ads/Enums/EAdUnitType.h"

class IAdUnitsData {
 public:
  virtual ~IAdUnitsData() = default;
  virtual std::string GetAppId() const = 0;
  // Low, medium and high price; three empty ids for a kind other than banner, interstitial and reward.
  virtual std::array<std::string, 3> GetUnitType(EAdUnitType::E _eAdUnitType) const = 0;
};
