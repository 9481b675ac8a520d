#pragma once
// A creative of the own network with the given picture paths ("" for none).

#include <string>

#include "sdk/Ads/Rules/RuleCrossData.h"

namespace test {

inline RuleCrossData OwnCreative(const std::string& icon, const std::string& screen) {
  RuleCrossData c;
  c.m_tambroAdId = "ad-1";
  c.m_urlIcon = icon;
  c.m_urlScreen = screen;
  c.m_urlClick = "/game1";
  c.m_title = "Zoo";
  c.m_description = "A game";
  return c;
}

}  // namespace test
