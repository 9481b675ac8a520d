/*
 * Checks how the VivuriDev facade passes an app's configuration and ad requests along. A test
 * fills a VivuriDevSettings, makes the facade from it with the fixture's Facade(), and then reads
 * the getters or issues requests. The parameterized cases cover each ad kind twice, once switched
 * off in the settings and once with the scheduler pointers null, and expect the same answer both
 * times. Calls that get through to a scheduler leave entries in the fixture's log, so an empty log
 * shows that a request stopped at the facade.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sdk/Ads/AdsFixture.h"
#include "sdk/Ads/AdsTargets.h"
#include "sdk/Net/Records/TOrvex_Init.h"

namespace test {
namespace {

using Texts = std::vector<std::string>;

class VivuriDevTest : public AdsFixture {};

TEST_F(VivuriDevTest, TakesEveryEditorValueFromTheConfiguration) {
  VivuriDevSettings s;
  s.m_isTesting = true;
  s.m_vivuriDevAccountId = "acc";
  s.m_vivuriDevToken = "tok";
  s.m_isKidsMode = false;
  s.me_contentRating = EContentRating::_TEEN;
  s.me_storeType = EStoreType::_HUAWEI;
  s.m_Huawei_AppID = "104";
  // Flags left unset here are expected to read false below, so the test also relies on the
  // defaults of VivuriDevSettings.
  s.m_isExchange = s.m_isHuAds = s.m_isGameOffers = true;
  s.m_bannerIsUse = s.m_rewardIsUse = true;
  // Quarters are exact in binary floating point, so the == comparison of colours below needs no
  // tolerance.
  s.m_backgroungColor = {0.25f, 0.5f, 0.75f, 1};
  s.me_bannerGravity = EGravity::TOP_RIGHT;
  s.m_interstitialPeriodShow = 45;
  VivuriDev& f = Facade(s);
  EXPECT_EQ(VivuriDev::_this(), &f);
  EXPECT_EQ(VivuriDev::_thisGet(), &f);
  EXPECT_TRUE(f._isTesting());
  EXPECT_EQ(f._vivuriDevAccountId() + f._vivuriDevToken(), "acctok");
  EXPECT_FALSE(f._isKidsMode());
  EXPECT_EQ(f._eContentRating(), EContentRating::_TEEN);
  EXPECT_EQ(f._eStoreType(), EStoreType::_HUAWEI);
  EXPECT_EQ(f.GetPackageName(), "104");
  // Paired by position with expected: the three flags set above are _isExchange at 1, _isHuAds at
  // 6 and _isGameOffers at 9. A getter added here needs its entry there and a higher loop bound.
  const bool networks[] = {
      f._isCrossPromotion(), f._isExchange(), f._isTambroAdvertising(), f._isAdmob(),      f._isFacebook(),
      f._isEngineAds(),      f._isHuAds(),    f._isAppLovin(),          f._isIronSource(), f._isGameOffers()};
  const bool expected[] = {false, true, false, false, false, false, true, false, false, true};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(networks[i], expected[i]) << i;
  EXPECT_TRUE(f._bannerIsUse());
  EXPECT_FALSE(f._interstitialIsUse());
  EXPECT_TRUE(f._rewardIsUse());
  EXPECT_FALSE(f._gameTopIsUse());
  EXPECT_EQ(f._backgroungColor(), (eng::Color{0.25f, 0.5f, 0.75f, 1}));
  EXPECT_EQ(f._eBannerGravity(), EGravity::TOP_RIGHT);
  EXPECT_EQ(f._interstitialPeriodShow(), 45);
}

// One store with the Google Play and Amazon names to configure; the Apple and Huawei ids are the
// same in all rows.
struct PackageCase {
  EStoreType::E store;
  const char* googlePlay;
  const char* amazon;
  const char* expected;
};

// Google Play and Amazon names that are too short give way to kApplicationIdentifier: "com.a.b"
// with 7 characters is kept, "com.a" with 5 is not. The Huawei id has no such minimum, as "hw"
// comes back unchanged.
TEST_F(VivuriDevTest, PackageNameByStore) {
  const std::string app = VivuriDev::kApplicationIdentifier;
  const PackageCase cases[] = {
      {EStoreType::_GOOGLE_PLAY, "com.a.b", "", "com.a.b"},
      {EStoreType::_GOOGLE_PLAY, "com.a", "", VivuriDev::kApplicationIdentifier},  // 5 characters
      {EStoreType::_AMAZON, "com.a.b", "amz.app", "amz.app"},
      {EStoreType::_AMAZON, "com.a.b", "x", VivuriDev::kApplicationIdentifier},
      {EStoreType::_APPLE, "com.a.b", "amz.app", "apple-1"},
      {EStoreType::_HUAWEI, "com.a.b", "amz.app", "hw"},
  };
  for (const PackageCase& c : cases) {
    VivuriDevSettings s;
    s.me_storeType = c.store;
    s.m_GooglePlay_PackageName = c.googlePlay;
    s.m_Amazon_PackageName = c.amazon;
    s.m_Apple_AppID = "apple-1";
    s.m_Huawei_AppID = "hw";
    EXPECT_EQ(Facade(s).GetPackageName(), c.expected) << c.store << " " << c.googlePlay << " " << c.amazon;
  }
}

// Every request of a kind that is not in use, as the game sees it.
struct OffCase {
  const char* what;
  std::function<void(VivuriDevSettings&)> off;
  // Makes the calls and flattens what came back, callbacks included, into one string to compare
  // with answer.
  std::function<std::string(VivuriDev&)> request;
  std::string answer;
};

std::vector<OffCase> OffCases() {
  auto banner = [](VivuriDevSettings& s) { s.m_bannerIsUse = false; };
  auto inter = [](VivuriDevSettings& s) { s.m_interstitialIsUse = false; };
  auto reward = [](VivuriDevSettings& s) { s.m_rewardIsUse = false; };
  auto top = [](VivuriDevSettings& s) { s.m_gameTopIsUse = false; };
  // The callback writes into the caller's string by reference, so it must run while that string is
  // alive. Appending also exposes a second or missing call.
  auto rewardAnswer = [](std::string& out) {
    return [&out](bool finished, std::string key, std::string value) {
      out += std::string(finished ? "earned " : "not earned ") + key + "=" + value + ";";
    };
  };
  // Numbers go through std::to_string, which is why a float height of zero reads "0.000000".
  return {
      {"banner show and hide do nothing", banner,
       [](VivuriDev& f) {
         f.BannerShow();
         f.BannerHide();
         f.BannerSetGravity(EGravity::TOP);
         return std::to_string(f._eBannerGravity());
       },
       "0"},
      {"banner height is 0 without asking the plug-in", banner,
       [](VivuriDev& f) { return std::to_string(f.BannerGetHeight()); }, "0.000000"},
      {"interstitial: closed at once with not used, never before", inter,
       [](VivuriDev& f) {
         std::string out;
         // Either value passed to the first callback would leave a "before;" or "after;" in the
         // text, so the expected answer proves it was not called.
         f.InterstitialShow([&](bool b) { out += b ? "before;" : "after;"; },
                            [&](EAdUnitStatus::E s) { out += EAdUnitStatus::GetString(s) + ";"; });
         return out + EAdUnitStatus::GetString(f.IsInterstitialReady());
       },
       "_NOT_USED;_NOT_USED"},
      {"reward: not earned at once, 99 s to wait", reward,
       [rewardAnswer](VivuriDev& f) {
         std::string out;
         f.RewardShow(rewardAnswer(out), "k", "v");
         f.RewardShowIgnore(rewardAnswer(out), "k2", "v2");
         return out + std::to_string(f.RewardGetTimeToShowing()) + " " + EAdUnitStatus::GetString(f.RewardIsReady());
       },
       "not earned k=v;not earned k2=v2;99 _NOT_USED"},
      {"game top: finished at once, never before", top,
       [](VivuriDev& f) {
         std::string out;
         f.GameTopShow([&](bool) { out += "before;"; }, [&] { out += "finish;"; });
         f.GameTopHide();
         f.GameTopSetGravity(EGravity::TOP_LEFT);
         return out;
       },
       "finish;"},
  };
}

class VivuriDevOffTest : public AdsFixture, public ::testing::WithParamInterface<OffCase> {};

TEST_P(VivuriDevOffTest, AKindNotInUseAnswersAtOnceAndReachesNoScheduler) {
  const OffCase& c = GetParam();
  // Starting with everything on means the single flag cleared by off is what stops the request.
  VivuriDevSettings s = AllOn();
  c.off(s);
  VivuriDev& f = Facade(s);
  EXPECT_EQ(c.request(f), c.answer);
  EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
}

// Names use the index because gtest allows no spaces in them. The suite is expanded at startup, so
// the TEST_P defined below gets these five cases too.
INSTANTIATE_TEST_SUITE_P(Cases, VivuriDevOffTest, ::testing::ValuesIn(OffCases()),
                         [](const auto& param) { return "case" + std::to_string(param.index); });

// Leaves c.off unused: the kind stays on, and the pointers are cleared once the facade exists, so
// the request itself meets the nulls.
TEST_P(VivuriDevOffTest, AKindInUseWithoutItsSchedulerAnswersTheSame) {
  const OffCase& c = GetParam();
  VivuriDev& f = Facade(AllOn());
  Schedulers::mc_banner = nullptr;
  Schedulers::mc_interstitial = nullptr;
  Schedulers::mc_reward = nullptr;
  Schedulers::mc_gameTop = nullptr;
  IAdsBridge::mi_this = nullptr;
  EXPECT_EQ(c.request(f), c.answer);
  EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
}

TEST_F(VivuriDevTest, KindsInUseGoToTheirSchedulers) {
  VivuriDev& f = Facade(AllOn());
  f.BannerShow();
  f.BannerHide();
  f.BannerSetGravity(EGravity::TOP_LEFT);
  EXPECT_FLOAT_EQ(f.BannerGetHeight(), 0.12f);
  EXPECT_EQ(f.IsInterstitialReady(), EAdUnitStatus::_READY);
  f.InterstitialShow(nullptr, nullptr);
  EXPECT_EQ(f.RewardGetTimeToShowing(), 7);
  f.RewardShow(nullptr, "a", "1");
  f.RewardShowIgnore(nullptr, "b", "2");
  f.GameTopShow(nullptr, nullptr);
  f.GameTopHide();
  f.GameTopSetGravity(EGravity::BOTTOM_RIGHT);
  // The whole sequence is compared, so order counts. BannerGetHeight makes two entries, the second
  // carrying the gravity set just before, and "limits" or "ignore" tells RewardShow from
  // RewardShowIgnore.
  EXPECT_EQ(
      log, (Texts{"Banner.Show", "Banner.Hide", "Banner.SetGravity", "BannerGetHeight", "BannerGetHeightExtra TOP_LEFT",
                  "Interstitial.IsReady", "Interstitial.Show(before, closed)", "Reward.RewardGetTimeToShowing",
                  "Reward.Show(reward, limits, a)", "Reward.Show(reward, ignore, b)", "gametop.Show(before, finish)",
                  "gametop.Hide", "gametop.SetGravity BOTTOM_RIGHT"}));
  // The later GameTopSetGravity(BOTTOM_RIGHT) must not touch the banner's gravity.
  EXPECT_EQ(f._eBannerGravity(), EGravity::TOP_LEFT);
}

TEST_F(VivuriDevTest, SettersAndWritersNamedForThem) {
  VivuriDev& f = Facade(AllOn());
  // Zero and negative periods are not taken over: the value reads 60 after both, while 90 is
  // stored as given.
  f.InterstitialSetPeriodShow(0);
  f.InterstitialSetPeriodShow(-5);
  EXPECT_EQ(f._interstitialPeriodShow(), 60);
  f.InterstitialSetPeriodShow(90);
  EXPECT_EQ(f._interstitialPeriodShow(), 90);

  std::vector<eng::Color> backdrop;
  // The target has to be registered before BannerFonColor, which both hands the colour to it once
  // and stores it for _backgroungColor().
  AdsTargets::SetBannerColor([&](eng::Color c) { backdrop.push_back(c); });
  f.BannerFonColor({1, 0, 0, 0.5f});
  EXPECT_EQ(backdrop, (std::vector<eng::Color>{{1, 0, 0, 0.5f}}));
  EXPECT_EQ(f._backgroungColor(), (eng::Color{1, 0, 0, 0.5f}));

  f.SetContentRating(EContentRating::_ADULT);
  EXPECT_EQ(f._eContentRating(), EContentRating::_ADULT);
  // Kids mode must be on at this point, or the false expected after the parse would prove nothing.
  ASSERT_TRUE(f._isKidsMode());
  ASSERT_TRUE(TOrvex_Init::Parse(R"({"G":{"K":0}})"));  // the backend's kids mode reaches the facade
  EXPECT_FALSE(f._isKidsMode());
  f.SetKidsMode(true);
  EXPECT_TRUE(f._isKidsMode());
}

}  // namespace
}  // namespace test
