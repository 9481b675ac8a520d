/*
 * On waking, copies the configured ids into the component through SetDummyData, which also fills
 * the HuAds record.
 */
#include "sdk/Ads/AdUnits/AdUnitsAndroid.h"

#include "sdk/Ads/AdUnits/AdUnitsSettings.h"
#include "sdk/TambroConfig.h"

void AdUnitsAndroid::Awake() { Take(TambroConfig::_this().adUnitsAndroid); }

void AdUnitsAndroid::Take(const AdUnitsSettings& ids) {
  SetDummyData(ids.admob, ids.facebook, ids.engineAds, ids.appLovin, ids.huAds, ids.ironSource);
}
