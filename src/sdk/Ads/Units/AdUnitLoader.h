#pragma once
// A scheduler's rule slot: binds the rule at the head of its queue to the ad
// unit of that rule's network.

#include <cstdint>
#include <memory>

#include "sdk/Ads/Rules/ARule.h"
#include "sdk/Ads/Units/IExampleAdUnit.h"

class AdUnitLoader {
 public:
  // Loads `rule` on the ad unit, if one is set.
  void RunLoader(std::shared_ptr<ARule> rule);
  EAdUnitStatus::E _eAdUnitStatus() const;
  // Shows the loaded ad for the rule's show time; _NULL without an ad unit.
  EAdUnitStatus::E ShowAdUnitReady();
  void Hide();
  // The banner's countdown ended.
  void OnTimerFinish();
  void Clear() { m_aRule.reset(); }
  void SetAdUnit(IExampleAdUnit* unit) { mi_exampleAdUnit = unit; }

  int32_t _showTime() const { return m_showTime; }
  const std::shared_ptr<ARule>& _aRule() const { return m_aRule; }

  std::shared_ptr<ARule> m_aRule;
  IExampleAdUnit* mi_exampleAdUnit = nullptr;  // owned by the scheduler
  int32_t m_showTime = 0;                      // -1 once the countdown has ended
};
