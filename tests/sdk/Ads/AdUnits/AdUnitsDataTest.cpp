/*
 * Checks the records of ad unit ids, the components that hold one record per network, and the
 * configuration those ids come from. A record gives three ids per kind in the order low, medium,
 * high, so index 2 is the high one. The test records carry a tag in every id, which shows at once
 * if a value came from the wrong network or the wrong configuration.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "sdk/Ads/AdUnits/AdUnitsDummyAndroid.h"
#include "sdk/TambroConfig.h"

namespace {

using Ids = std::array<std::string, 3>;

// An id is the tag, then a letter for the kind and one for the level: Record("hu") has "hu-rh" as
// its high reward id.
AdUnitsDataFull Record(const std::string& tag) {
  AdUnitsDataFull r;
  r.m_AppId = tag + "-app";
  r.m_bannerLow = tag + "-bl", r.m_bannerMedium = tag + "-bm", r.m_bannerHigh = tag + "-bh";
  r.m_interstitialLow = tag + "-il", r.m_interstitialMedium = tag + "-im", r.m_interstitialHigh = tag + "-ih";
  r.m_rewardLow = tag + "-rl", r.m_rewardMedium = tag + "-rm", r.m_rewardHigh = tag + "-rh";
  return r;
}

TEST(AdUnitsDataTest, ThreeIdsPerKindAndNoneForOtherKinds) {
  const AdUnitsDataFull full = Record("x");
  // The same ids must come out when the record is used as a short one.
  const AdUnitsDataShort& shortRecord = full;
  // Kinds without ids of their own give three empty strings, so a caller always gets an array of
  // three.
  const std::pair<EAdUnitType::E, Ids> cases[] = {
      {EAdUnitType::_BANNER, {"x-bl", "x-bm", "x-bh"}}, {EAdUnitType::_INTERSTITIAL, {"x-il", "x-im", "x-ih"}},
      {EAdUnitType::_REWARD, {"x-rl", "x-rm", "x-rh"}}, {EAdUnitType::_GAME_TOP, {"", "", ""}},
      {EAdUnitType::_GAME_LIST, {"", "", ""}},          {EAdUnitType::_SELECT, {"", "", ""}},
  };
  for (const auto& [kind, ids] : cases) {
    EXPECT_EQ(full.GetUnitType(kind), ids) << kind;
    EXPECT_EQ(shortRecord.GetUnitType(kind), ids) << kind;
  }
  EXPECT_EQ(full.GetAppId(), "x-app");
  // Turning a full record into a short one drops the app id, and GetAppId then gives an empty
  // string.
  EXPECT_EQ(AdUnitsDataShort(full).GetAppId(), "");
}

TEST(AdUnitsDataTest, OnlyTheAndroidIdsKeepTheHuAdsRecord) {
  eng::Engine engine;
  eng::GameObject* centre = eng::GameObject::Create("TambroCenter");
  auto* base = centre->AddComponent<AdUnitsData>();
  AdUnitsData* android = centre->AddComponent<AdUnitsAndroid>();
  // Full records are passed for all six networks, but Facebook and HuAds come back without an app
  // id.
  for (AdUnitsData* ids : {base, android})
    ids->SetDummyData(Record("admob"), Record("fb"), Record("engine"), Record("al"), Record("hu"), Record("is"));
  // Null stands for "no such record" here, so callers have to check the pointer before using it.
  EXPECT_EQ(base->GetHuAds(), nullptr);
  ASSERT_NE(android->GetHuAds(), nullptr);
  EXPECT_EQ(android->GetHuAds()->GetUnitType(EAdUnitType::_REWARD)[2], "hu-rh");
  EXPECT_EQ(android->GetHuAds()->GetAppId(), "");  // a short record
  for (AdUnitsData* ids : {base, android}) {
    EXPECT_EQ(ids->GetAdmob().GetAppId(), "admob-app");
    EXPECT_EQ(ids->GetFacebook().GetAppId(), "");
    EXPECT_EQ(ids->GetEngineAds().GetUnitType(EAdUnitType::_BANNER)[0], "engine-bl");
    EXPECT_EQ(ids->GetAppLovin().GetUnitType(EAdUnitType::_INTERSTITIAL)[1], "al-im");
    EXPECT_EQ(ids->GetIronSource().GetAppId(), "is-app");
  }
}

TEST(AdUnitsDataTest, TheTestIdsFillEveryRecord) {
  eng::Engine engine;
  auto* dummy = eng::GameObject::Create("TambroCenter")->AddComponent<AdUnitsDummyAndroid>();
  EXPECT_EQ(dummy->GetAdmob().GetAppId(), "ca-app-pub-3940256099942544~3347511713");
  EXPECT_EQ(dummy->GetFacebook().GetUnitType(EAdUnitType::_REWARD)[0], "test-facebook-reward-low");
  EXPECT_EQ(dummy->GetHuAds()->GetUnitType(EAdUnitType::_BANNER)[2], "test-huads-banner-high");
  // Six records with three kinds of three ids make 54 ids to check. HuAds is already a pointer,
  // while the others are references whose address is taken.
  for (const IAdUnitsData* r : {&dummy->GetAdmob(), &dummy->GetFacebook(), &dummy->GetEngineAds(),
                                &dummy->GetAppLovin(), &dummy->GetIronSource(), dummy->GetHuAds()})
    for (EAdUnitType::E kind : {EAdUnitType::_BANNER, EAdUnitType::_INTERSTITIAL, EAdUnitType::_REWARD})
      for (const std::string& id : r->GetUnitType(kind)) EXPECT_FALSE(id.empty());
}

TEST(AdUnitsDataTest, BothSetsComeFromTheConfigurationInUse) {
  eng::Engine engine;
  TambroConfig config;
  config.adUnitsAndroid.admob = Record("live");
  config.adUnitsAndroid.huAds = Record("live-hu");
  config.adUnitsTest.ironSource = Record("trial");
  TambroConfig::Use(config);
  eng::GameObject* centre = eng::GameObject::Create("TambroCenter");
  // The components are added while the test's configuration is in use, and read only after it has
  // been replaced by an empty one. They must therefore take their ids when they are added; reading
  // them later from the configuration would fail the checks below.
  auto* live = centre->AddComponent<AdUnitsAndroid>();
  auto* dummy = centre->AddComponent<AdUnitsDummyAndroid>();
  TambroConfig::Use(TambroConfig{});
  EXPECT_EQ(live->GetAdmob().GetAppId(), "live-app");
  EXPECT_EQ(live->GetHuAds()->GetUnitType(EAdUnitType::_INTERSTITIAL)[1], "live-hu-im");
  EXPECT_EQ(live->GetIronSource().GetAppId(), "") << "an id the configuration does not give";
  // The configuration changes a single test record, and the others keep their built-in test ids.
  EXPECT_EQ(dummy->GetIronSource().GetUnitType(EAdUnitType::_REWARD)[2], "trial-rh");
  EXPECT_EQ(dummy->GetAdmob().GetAppId(), "ca-app-pub-3940256099942544~3347511713") << "the test default stays";
}

TEST(AdUnitsDataTest, TheShippedFileGivesEveryRealId) {
  std::optional<TambroConfig> config = TambroConfig::Load(std::string(TZ_SOURCE_RESOURCES) + "/Tambro/config.json");
  // Load gives an empty optional when it has no configuration to return, and the lines below need
  // one.
  ASSERT_TRUE(config);
  const AdUnitsSettings& ids = config->adUnitsAndroid;
  const std::vector<const IAdUnitsData*> records{&ids.admob,    &ids.facebook, &ids.engineAds,
                                                 &ids.appLovin, &ids.huAds,    &ids.ironSource};
  for (const IAdUnitsData* r : records)
    for (EAdUnitType::E kind : {EAdUnitType::_BANNER, EAdUnitType::_INTERSTITIAL, EAdUnitType::_REWARD})
      for (const std::string& id : r->GetUnitType(kind)) EXPECT_FALSE(id.empty());
  // App ids are required of these three networks only; the loop above checks just the unit ids of
  // all six.
  for (const AdUnitsDataFull* r : {&ids.admob, &ids.engineAds, &ids.ironSource}) EXPECT_FALSE(r->GetAppId().empty());
}

}  // namespace
