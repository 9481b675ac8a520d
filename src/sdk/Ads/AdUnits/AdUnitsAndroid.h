#pragma once
// The ids of the Android build, with the HuAds record.

#include "sdk/Ads/AdUnits/AdUnitsData.h"

class AdUnitsAndroid : public AdUnitsData {
 public:
  AdUnitsDataShort m_huaweiAds;

  const IAdUnitsData* GetHuAds() const override { return &m_huaweiAds; }
  void SetDummyData(AdUnitsDataFull admob, AdUnitsDataShort facebook, AdUnitsDataFull engineAds,
                    AdUnitsDataShort appLovin, AdUnitsDataShort huAds, AdUnitsDataFull ironSource) override {
    m_huaweiAds = huAds;
    AdUnitsData::SetDummyData(std::move(admob), std::move(facebook), std::move(engineAds), std::move(appLovin),
                              std::move(huAds), std::move(ironSource));
  }
};
