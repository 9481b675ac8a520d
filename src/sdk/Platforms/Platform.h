#pragma once
// The store-specific choices: which ad unit ids to use, and the store links
// (rating, more games, the maker's site page), by the ads facade's store type.

#include <string>

#include "sdk/Ads/AdUnits/AdUnitsAndroid.h"
#include "sdk/Ads/AdUnits/AdUnitsDummyAndroid.h"

class Platform {
 public:
  // The web stores' hosts; only their paths and queries are the stores' rules.
  static constexpr const char* kAppGalleryHost = "https://appgallery.huawei.com";
  static constexpr const char* kAmazonHost = "https://www.amazon.com";

  // The SDK centre's two id sets (the centre's start-up sets them; not owned).
  static void SetAdUnitsData(const AdUnitsAndroid* _adUnitsAndroid, const AdUnitsDummyAndroid* _adUnitsDummyAndroid);
  // The test ids in test mode, else the real ones; an empty set before the centre gave any.
  static const AdUnitsData& GetAdUnitsData();

  static std::string GetPathRateApp();
  static std::string GetUrlSite(const std::string& _urlYourSite);
  static std::string GetUrlMoreGames(const std::string& _developerName);

 private:
  static inline const AdUnitsAndroid* mc_adUnitsAndroid = nullptr;
  static inline const AdUnitsDummyAndroid* mc_adUnitsDummyAndroid = nullptr;
};
