#pragma once
// One outside network's ids: its app id and, per ad kind, three ad unit ids
// (low, medium, high price).

#include <array>
#include <string>

#include "sdk/Ads/Enums/EAdUnitType.h"

class IAdUnitsData {
 public:
  virtual ~IAdUnitsData() = default;
  virtual std::string GetAppId() const = 0;
  // Three empty ids for a kind other than banner, interstitial and reward.
  virtual std::array<std::string, 3> GetUnitType(EAdUnitType::E _eAdUnitType) const = 0;
};
