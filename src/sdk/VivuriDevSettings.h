#pragma once
// The ads facade's editor values, in the facade's order: read from the
// configuration file, held by the facade.

#include <cstdint>
#include <string>

#include "sdk/Ads/Enums/EGravity.h"
#include "sdk/TambroDelegates.h"

struct TambroColor {
  float r = 0, g = 0, b = 0, a = 1;
};

// The ads facade's settings, in the facade's order.
struct VivuriDevSettings {
  bool m_isTesting = false;
  std::string m_vivuriDevAccountId;  // secret, like the token: it is sent in every request's query
  std::string m_vivuriDevToken;
  bool m_isKidsMode = true;
  int32_t me_contentRating = EContentRating::_CHILDREN;
  int32_t me_storeType = EStoreType::_GOOGLE_PLAY;
  std::string m_GooglePlay_PackageName;
  std::string m_Huawei_AppID;
  std::string m_Apple_AppID;
  std::string m_Amazon_PackageName;
  bool m_isCrossPromotion = false;
  bool m_isTambroAdvertising = false;
  bool m_isExchange = false;
  bool m_isAdmob = false;
  bool m_isFacebook = false;
  bool m_isEngineAds = false;
  bool m_isHuAds = false;
  bool m_isAppLovin = false;
  bool m_isIronSource = false;
  bool m_isGameOffers = false;
  bool m_bannerIsUse = false;
  bool m_isBackground = false;
  TambroColor m_backgroungColor;
  int32_t me_bannerGravity = EGravity::BOTTOM;
  bool m_interstitialIsUse = false;
  int32_t m_interstitialPeriodShow = 60;  // seconds between interstitials
  bool m_rewardIsUse = false;
  bool m_gameTopIsUse = false;
};
