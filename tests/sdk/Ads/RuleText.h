#pragma once
// A rule as one line of text, so that tables of cases can spell out every field that matters.

#include <string>

#include "sdk/Ads/Rules/ARule.h"

namespace test {

inline std::string RuleText(const ARule& r) {
  std::string text = EAdNetworkType::ToString(r.me_adNetworkType) + " id=" + std::to_string(r.GetRuleId()) +
                     " S=" + std::to_string(r.m_showTime) + " P=" + std::to_string(r.m_adUnitPrice) +
                     " L=" + std::to_string(r.m_countShowingLimit) + " V=" + std::to_string(r.m_countShowingValue);
  if (const RuleCrossData* d = r.GetRuleCrossData())
    text += " [" + d->_tambroAdId() + " " + d->_urlClick() + " " + d->_urlScreen() + " " + d->_urlIcon() + " " +
            d->_urlVideo() + " " + d->_title() + " " + d->_description() + " " + std::to_string(d->_isPayed()) +
            std::to_string(d->_isBest()) + "]";
  return text;
}

inline std::vector<std::string> RuleTexts(const RuleList& rules) {
  std::vector<std::string> out;
  for (const auto& r : rules) out.push_back(RuleText(*r));
  return out;
}

}  // namespace test
