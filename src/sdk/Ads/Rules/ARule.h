#pragma once
// A rule of a scheduler's queue: which network shows, how long, at which
// price, and how many times.

#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/Ads/Enums/EAdNetworkType.h"
#include "sdk/Ads/Rules/RuleCrossData.h"

class ARule {
 public:
  virtual ~ARule() = default;

  int32_t m_showTime = 0;  // seconds the ad stays, or the time handed to its view
  EAdNetworkType::E me_adNetworkType = EAdNetworkType::_ERROR;
  int32_t m_adUnitPrice = 0;         // an EAdUnitPrice
  int32_t m_countShowingLimit = -1;  // -1: unlimited
  int32_t m_countShowingValue = 0;

  virtual int32_t GetRuleId() const { return -1; }
  // Nothing orders by it.
  virtual int32_t GetPriority() const { return 0; }
  // The creative of an own-network rule; nullptr for the others.
  virtual const RuleCrossData* GetRuleCrossData() const { return nullptr; }

  bool HasShowings() const {
    return m_countShowingLimit == -1 || (m_countShowingLimit > 0 && m_countShowingValue < m_countShowingLimit);
  }
};

using RuleList = std::vector<std::shared_ptr<ARule>>;
