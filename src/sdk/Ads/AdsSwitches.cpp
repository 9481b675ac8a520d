/*
 * Translates an ad kind or a network number into the matching yes-or-no question to the facade.
 * Both functions test the pointer first and answer false without it, so callers need no check of
 * their own. Nothing is cached: each call asks the facade again.
 */
#include "sdk/Ads/AdsSwitches.h"

namespace AdsSwitches {

bool IsUse(const IVivuriDevGet* f, EAdUnitType::E kind) {
  if (!f) return false;
  switch (kind) {
    case EAdUnitType::_BANNER:
      return f->_bannerIsUse();
    case EAdUnitType::_INTERSTITIAL:
      return f->_interstitialIsUse();
    case EAdUnitType::_REWARD:
      return f->_rewardIsUse();
    case EAdUnitType::_GAME_TOP:
      return f->_gameTopIsUse();
    // _GAME_LIST, _SELECT and _ERROR end here, since they have no switch of their own.
    default:
      return false;
  }
}

bool IsNetworkOn(const IVivuriDevGet* f, EAdNetworkType::E network) {
  if (!f) return false;
  switch (network) {
    case EAdNetworkType::_CROSS_PROMOTION:
      return f->_isCrossPromotion();
    case EAdNetworkType::_EXCHANGE:
      return f->_isExchange();
    case EAdNetworkType::_TAMBRO_ADVERTISING:
      return f->_isTambroAdvertising();
    case EAdNetworkType::_ADMOB:
      return f->_isAdmob();
    case EAdNetworkType::_FACEBOOK:
      return f->_isFacebook();
    case EAdNetworkType::_ENGINE_ADS:
      return f->_isEngineAds();
    case EAdNetworkType::_HUADS:
      return f->_isHuAds();
    case EAdNetworkType::_APPLOVIN:
      return f->_isAppLovin();
    case EAdNetworkType::_IRON_SOURCE:
      return f->_isIronSource();
    case EAdNetworkType::_GAME_OFFERS:
      return f->_isGameOffers();
    // A network added to the enumeration stays off until it gets a case above.
    default:
      return false;
  }
}

}  // namespace AdsSwitches
