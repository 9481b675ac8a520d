/*
 * Stores three ids per ad kind and hands them out as an array in price order, low first. GetAppId
 * answers with empty text here, and AdUnitsDataFull overrides it, so callers can treat both
 * records alike through IAdUnitsData.
 */
#pragma once
// The nine ad unit ids of a network that has no app id.

#include "sdk/Ads/AdUnits/IAdUnitsData.h"

class AdUnitsDataShort : public IAdUnitsData {
 public:
  std::string m_bannerLow, m_bannerMedium, m_bannerHigh;
  std::string m_interstitialLow, m_interstitialMedium, m_interstitialHigh;
  std::string m_rewardLow, m_rewardMedium, m_rewardHigh;

  std::string GetAppId() const override { return ""; }
  std::array<std::string, 3> GetUnitType(EAdUnitType::E _eAdUnitType) const override {
    switch (_eAdUnitType) {
      case EAdUnitType::_BANNER:
        return {m_bannerLow, m_bannerMedium, m_bannerHigh};
      case EAdUnitType::_INTERSTITIAL:
        return {m_interstitialLow, m_interstitialMedium, m_interstitialHigh};
      case EAdUnitType::_REWARD:
        return {m_rewardLow, m_rewardMedium, m_rewardHigh};
      default:
        return {};
    }
  }
};
