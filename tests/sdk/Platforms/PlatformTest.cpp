#include <gtest/gtest.h>

#include "sdk/Ads/DevInfo.h"
#include "sdk/Platforms/Platform.h"
#include "sdk/SdkFixture.h"
#include "sdk/TambroConfig.h"

namespace {

class PlatformTest : public test::SdkFixture {
 protected:
  void UseStore(int32_t store, bool testing = false) {
    TambroConfig config;
    config.facade.me_storeType = store;
    config.facade.m_isTesting = testing;
    TambroConfig::Use(config);
    DevInfo::Create("com.toothyzoo.dentist", EStoreType::E(store));
  }
  void TearDown() override {
    TambroConfig::Use(TambroConfig{});
    SdkFixture::TearDown();
  }
};

struct LinkCase {
  const char* name;
  int32_t store;
  const char* rate;
  const char* moreGames;
  const char* site;
};

class StoreLinkTest : public PlatformTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(StoreLinkTest, LinksByStore) {
  UseStore(GetParam().store);
  EXPECT_EQ(Platform::GetPathRateApp(), GetParam().rate);
  EXPECT_EQ(Platform::GetUrlMoreGames("Toothy Zoo Games"), GetParam().moreGames);
  EXPECT_EQ(Platform::GetUrlSite("https://toothyzoo.example"), GetParam().site);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, StoreLinkTest,
    ::testing::Values(LinkCase{"GooglePlay", EStoreType::_GOOGLE_PLAY, "market://details?id=com.toothyzoo.dentist",
                               "market://search?q=pub%3AToothy%20Zoo%20Games",
                               "https://toothyzoo.example/googlePlay/com.toothyzoo.dentist"},
                      LinkCase{"Huawei", EStoreType::_HUAWEI,
                               "https://appgallery.huawei.com/marketshare/app/Ccom.toothyzoo.dentist",
                               "https://appgallery.huawei.com/marketshare/app/Ccom.toothyzoo.dentist",
                               "https://toothyzoo.example/huawei/com.toothyzoo.dentist"},
                      LinkCase{"Amazon", EStoreType::_AMAZON, "https://www.amazon.com/gp/product/com.toothyzoo.dentist",
                               "https://www.amazon.com/s?i=mobile-apps&rh=p_4%3AToothy%20Zoo%20Games",
                               "https://toothyzoo.example/amazon/com.toothyzoo.dentist"},
                      LinkCase{"Apple", EStoreType::_APPLE, "", "", "https://toothyzoo.examplecom.toothyzoo.dentist"},
                      LinkCase{"Unknown", 7, "", "", "https://toothyzoo.examplecom.toothyzoo.dentist"}),
    [](const auto& p) { return std::string(p.param.name); });

// A name with a space or an "&" would break the link or end its query early.
TEST_F(PlatformTest, ThePackageAndTheSiteAreEncodedInEveryLink) {
  const char* package = "com.toothy zoo&x";
  const std::string piece = "com.toothy%20zoo%26x";
  struct Want {
    int32_t store;
    std::string rate, site;
  };
  for (const Want& w : {Want{EStoreType::_GOOGLE_PLAY, "market://details?id=" + piece,
                             "https://toothy%20zoo.example/googlePlay/" + piece},
                        Want{EStoreType::_HUAWEI, "https://appgallery.huawei.com/marketshare/app/C" + piece,
                             "https://toothy%20zoo.example/huawei/" + piece},
                        Want{EStoreType::_AMAZON, "https://www.amazon.com/gp/product/" + piece,
                             "https://toothy%20zoo.example/amazon/" + piece}}) {
    SdkSingletons::ResetAll();  // the device information is made once
    TambroConfig config;
    config.facade.me_storeType = w.store;
    TambroConfig::Use(config);
    DevInfo::Create(package, EStoreType::E(w.store));
    EXPECT_EQ(Platform::GetPathRateApp(), w.rate) << w.store;
    EXPECT_EQ(Platform::GetUrlSite("https://toothy zoo.example/"), w.site) << w.store;
  }
}

TEST_F(PlatformTest, TestModeTakesTheTestIds) {
  AdUnitsAndroid live;
  live.m_admobAds.m_AppId = "live";
  AdUnitsDummyAndroid dummy;
  dummy.m_admobAds.m_AppId = "test";
  EXPECT_EQ(Platform::GetAdUnitsData().GetAdmob().GetAppId(), "");  // none given yet
  Platform::SetAdUnitsData(&live, &dummy);
  UseStore(EStoreType::_GOOGLE_PLAY, false);
  EXPECT_EQ(Platform::GetAdUnitsData().GetAdmob().GetAppId(), "live");
  UseStore(EStoreType::_GOOGLE_PLAY, true);
  EXPECT_EQ(Platform::GetAdUnitsData().GetAdmob().GetAppId(), "test");
  ASSERT_NE(Platform::GetAdUnitsData().GetHuAds(), nullptr);
  EXPECT_EQ(Platform::GetAdUnitsData().GetFacebook().GetAppId(), "");  // a record without an app id
}

}  // namespace
