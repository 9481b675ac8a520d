#pragma once
// The ad unit ids of the outside networks: a record per network, with an app
// id for the networks that need one (AdUnitsDataFull) and without
// (AdUnitsDataShort). AdUnitsAndroid adds the HuAds record; its test
// variant, AdUnitsDummyAndroid, is the one used in test mode.

#include <array>
#include <string>

#include "sdk/Ads/AdUnits/IAdUnitsData.h"

class AdUnitsDataShort : public IAdUnitsData {
 public:
  std::string GetAppId() const override { return ""; }
  std::array<std::string, 3> GetUnitType(EAdUnitType::E _eAdUnitType) const override;

  std::string m_bannerLow, m_bannerMedium, m_bannerHigh;
  std::string m_interstitialLow, m_interstitialMedium, m_interstitialHigh;
  std::string m_rewardLow, m_rewardMedium, m_rewardHigh;
};

class AdUnitsDataFull : public AdUnitsDataShort {
 public:
  std::string GetAppId() const override { return m_AppId; }
  std::string m_AppId;
};

class AdUnitsData {
 public:
  virtual ~AdUnitsData() = default;
  const IAdUnitsData* GetAdmob() const { return &m_admobAds; }
  const IAdUnitsData* GetFacebook() const { return &m_facebookAds; }
  const IAdUnitsData* GetEngineAds() const { return &m_engineAds; }
  const IAdUnitsData* GetAppLovin() const { return &m_appLovinAds; }
  const IAdUnitsData* GetIronSource() const { return &m_ironSource; }
  virtual const IAdUnitsData* GetHuAds() const { return nullptr; }

  AdUnitsDataFull m_admobAds;
  AdUnitsDataShort m_facebookAds;
  AdUnitsDataFull m_engineAds;
  AdUnitsDataShort m_appLovinAds;
  AdUnitsDataFull m_ironSource;
};

class AdUnitsAndroid : public AdUnitsData {
 public:
  const IAdUnitsData* GetHuAds() const override { return &m_huaweiAds; }
  AdUnitsDataShort m_huaweiAds;
};

class AdUnitsDummyAndroid : public AdUnitsAndroid {};
