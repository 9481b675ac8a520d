/*
 * Builds the complete set of test ids. TestIds fills one record per network: AdMob repeats one id
 * per ad kind at all three prices, while the others get a distinct generated id for each kind and
 * price. WithAppId then turns a record without an app id into a full one where the network needs
 * it.
 */
#include "sdk/Ads/AdUnits/AdUnitsSettings.h"

#include <utility>

namespace {
AdUnitsDataFull WithAppId(AdUnitsDataShort ids, std::string appId) {
  AdUnitsDataFull full;
  // Assigns just the base part of the full record, so the nine ids move across in one step and
  // m_AppId is set separately.
  static_cast<AdUnitsDataShort&>(full) = std::move(ids);
  full.m_AppId = std::move(appId);
  return full;
}

AdUnitsDataFull AdmobTestIds() {
  AdUnitsDataShort ids;
  const std::string banner = "ca-app-pub-3940256099942544/6300978111";
  const std::string interstitial = "ca-app-pub-3940256099942544/1033173712";
  const std::string reward = "ca-app-pub-3940256099942544/5224354917";
  ids.m_bannerLow = ids.m_bannerMedium = ids.m_bannerHigh = banner;
  ids.m_interstitialLow = ids.m_interstitialMedium = ids.m_interstitialHigh = interstitial;
  ids.m_rewardLow = ids.m_rewardMedium = ids.m_rewardHigh = reward;
  return WithAppId(std::move(ids), "ca-app-pub-3940256099942544~3347511713");
}

AdUnitsDataShort NetworkTestIds(const std::string& network) {
  AdUnitsDataShort ids;
  const std::string base = "test-" + network + "-";
  // Rows follow kindNames and columns follow priceNames; the three tables must keep the same
  // order, or ids land in the wrong fields. For "facebook", k = 0 and p = 2 write
  // "test-facebook-banner-high" to m_bannerHigh.
  std::string* kinds[3][3] = {{&ids.m_bannerLow, &ids.m_bannerMedium, &ids.m_bannerHigh},
                              {&ids.m_interstitialLow, &ids.m_interstitialMedium, &ids.m_interstitialHigh},
                              {&ids.m_rewardLow, &ids.m_rewardMedium, &ids.m_rewardHigh}};
  const char* kindNames[3] = {"banner", "interstitial", "reward"};
  const char* priceNames[3] = {"low", "medium", "high"};
  for (int k = 0; k < 3; ++k)
    for (int p = 0; p < 3; ++p) *kinds[k][p] = base + kindNames[k] + "-" + priceNames[p];
  return ids;
}
}  // namespace

AdUnitsSettings AdUnitsSettings::TestIds() {
  // The values fill AdUnitsSettings by position. AppLovin and HuAds have the same type, so
  // swapping them would still compile.
  return {AdmobTestIds(),
          NetworkTestIds("facebook"),
          WithAppId(NetworkTestIds("engineads"), "test-engineads-app"),
          NetworkTestIds("applovin"),
          NetworkTestIds("huads"),
          WithAppId(NetworkTestIds("ironsource"), "test-ironsource-app")};
}
