/*
 * When the component awakes, passes the configuration's test ids to Take.
 */
#include "sdk/Ads/AdUnits/AdUnitsDummyAndroid.h"

#include "sdk/TambroConfig.h"

void AdUnitsDummyAndroid::Awake() { Take(TambroConfig::_this().adUnitsTest); }
