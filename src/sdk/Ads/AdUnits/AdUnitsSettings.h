#pragma once
// One set of outside networks' ids, as the configuration holds it: the real
// ids of the build ("AdUnitsAndroid") and the test ids used while the facade
// is testing ("AdUnitsDummyAndroid", by default the networks' published test
// ids and the ids the desktop plug-in's simulated networks accept).

#include <string>

#include "sdk/Ads/AdUnits/AdUnitsDataFull.h"

struct AdUnitsSettings {
  AdUnitsDataFull admob;
  AdUnitsDataShort facebook;
  AdUnitsDataFull engineAds;
  AdUnitsDataShort appLovin;
  AdUnitsDataShort huAds;
  AdUnitsDataFull ironSource;

  // The test ids: AdMob's published ones, "test-<network>-<kind>-<price>" for the others.
  static AdUnitsSettings TestIds();
};

template <class R>
void Fields(R& r, AdUnitsDataShort& d) {
  r.String("bannerLow", d.m_bannerLow);
  r.String("bannerMedium", d.m_bannerMedium);
  r.String("bannerHigh", d.m_bannerHigh);
  r.String("interstitialLow", d.m_interstitialLow);
  r.String("interstitialMedium", d.m_interstitialMedium);
  r.String("interstitialHigh", d.m_interstitialHigh);
  r.String("rewardLow", d.m_rewardLow);
  r.String("rewardMedium", d.m_rewardMedium);
  r.String("rewardHigh", d.m_rewardHigh);
}

template <class R>
void Fields(R& r, AdUnitsDataFull& d) {
  r.String("appId", d.m_AppId);
  Fields(r, static_cast<AdUnitsDataShort&>(d));
}

template <class R>
void Fields(R& r, AdUnitsSettings& s) {
  r.Record("admob", s.admob);
  r.Record("facebook", s.facebook);
  r.Record("engineAds", s.engineAds);
  r.Record("appLovin", s.appLovin);
  r.Record("huAds", s.huAds);
  r.Record("ironSource", s.ironSource);
}
