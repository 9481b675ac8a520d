#pragma once
// A game-top entry. Its rule id is the base's -1.

#include "sdk/Ads/Rules/ARule.h"

class RuleGameTop : public ARule {
 public:
  RuleCrossData m_ruleCrossData;
  const RuleCrossData* GetRuleCrossData() const override { return &m_ruleCrossData; }
};
