/*
 * Picks a network's three ids for one ad kind, ordered so that an EAdUnitPrice value 0..2 can
 * index the result directly.
 */
#include "sdk/Ads/AdUnits/AdUnitsData.h"

std::array<std::string, 3> AdUnitsDataShort::GetUnitType(EAdUnitType::E _eAdUnitType) const {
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
