#pragma once
// A cross-promotion rule: one creative of the own network.

#include "sdk/Ads/Rules/RuleOther.h"

class RuleCross : public RuleOther {
 public:
  using RuleCrossData = ::RuleCrossData;
  RuleCrossData m_ruleCrossData;
  const RuleCrossData* GetRuleCrossData() const override { return &m_ruleCrossData; }
};
