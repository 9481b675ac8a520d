#pragma once
// The outside networks' ids, a component on the SDK centre's object. The host
// bridge takes the test ids (AdUnitsDummyAndroid) when the facade is testing.

#include "engine/core/Component.h"
#include "sdk/Ads/AdUnits/AdUnitsDataFull.h"

class AdUnitsData : public eng::Component {
 public:
  AdUnitsDataFull m_admobAds;
  AdUnitsDataShort m_facebookAds;
  AdUnitsDataFull m_engineAds;
  AdUnitsDataShort m_appLovinAds;
  AdUnitsDataFull m_ironSource;

  const IAdUnitsData& GetAdmob() const { return m_admobAds; }
  const IAdUnitsData& GetFacebook() const { return m_facebookAds; }
  const IAdUnitsData& GetEngineAds() const { return m_engineAds; }
  const IAdUnitsData& GetAppLovin() const { return m_appLovinAds; }
  const IAdUnitsData& GetIronSource() const { return m_ironSource; }
  // None here: only the Android ids have a HuAds record.
  virtual const IAdUnitsData* GetHuAds() const { return nullptr; }

  // Sets the records in this order; the base has no place for the HuAds record and ignores it.
  virtual void SetDummyData(AdUnitsDataFull admob, AdUnitsDataShort facebook, AdUnitsDataFull engineAds,
                            AdUnitsDataShort appLovin, AdUnitsDataShort huAds, AdUnitsDataFull ironSource) {
    (void)huAds;
    m_admobAds = std::move(admob);
    m_facebookAds = std::move(facebook);
    m_engineAds = std::move(engineAds);
    m_appLovinAds = std::move(appLovin);
    m_ironSource = std::move(ironSource);
  }
};
