#pragma once
// What an ad unit drives: the plug-in's ad unit of an outside network, or the
// own network's creative loader of its kind.

#include <cstdint>
#include <string>

#include "sdk/Ads/Enums/EAdNetworkType.h"
#include "sdk/Ads/Enums/EGravity.h"
#include "sdk/Ads/Rules/RuleCrossData.h"

class IClientAdUnit {
 public:
  virtual ~IClientAdUnit() = default;
  virtual void SetGravity(EGravity::E _gravity) = 0;
  // Outside networks.
  virtual void Load(const std::string& _adUnitId, int32_t _adUnitPrice) = 0;
  // Own networks: the creative to download and draw.
  virtual void Load(EAdNetworkType::E _eAdNetworkType, const RuleCrossData& _ruleCrossData, int32_t _ruleId) = 0;
  virtual void Show(int32_t _time) = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
};
