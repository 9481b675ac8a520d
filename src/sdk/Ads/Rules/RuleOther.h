#pragma once
// A rule with the backend's rule id, sent back with its ad events.

#include "sdk/Ads/Rules/ARule.h"

class RuleOther : public ARule {
 public:
  int32_t m_ruleId = 0;
  int32_t GetRuleId() const override { return m_ruleId; }
};
