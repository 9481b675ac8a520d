#pragma once
// The ids of the Android build, with the HuAds record; from the
// configuration's "AdUnitsAndroid" member when the component wakes.

#include "sdk/Ads/AdUnits/AdUnitsData.h"

struct AdUnitsSettings;

class AdUnitsAndroid : public AdUnitsData {
 public:
  AdUnitsDataShort m_huaweiAds;

  void Awake() override;
  const IAdUnitsData* GetHuAds() const override { return &m_huaweiAds; }
  void SetDummyData(AdUnitsDataFull admob, AdUnitsDataShort facebook, AdUnitsDataFull engineAds,
                    AdUnitsDataShort appLovin, AdUnitsDataShort huAds, AdUnitsDataFull ironSource) override {
    m_huaweiAds = huAds;
    AdUnitsData::SetDummyData(std::move(admob), std::move(facebook), std::move(engineAds), std::move(appLovin),
                              std::move(huAds), std::move(ironSource));
  }

 protected:
  void Take(const AdUnitsSettings& ids);
};
