#pragma once
// An ad unit as its scheduler sees it.

#include <cstdint>

#include "sdk/Ads/Enums/EGravity.h"
#include "sdk/Ads/Rules/RuleCrossData.h"
#include "sdk/TambroDelegates.h"

class IExampleAdUnit {
 public:
  virtual ~IExampleAdUnit() = default;
  virtual void SetGravity(EGravity::E _gravity) = 0;
  // `_ruleCrossData` is the rule's creative; nullptr for rules that carry none.
  virtual void Load(int32_t _adUnitPrice, int32_t _ruleId, const RuleCrossData* _ruleCrossData) = 0;
  virtual EAdUnitStatus::E _eAdUnitStatus() const = 0;
  virtual EAdUnitStatus::E Show(int32_t _time) = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
};
