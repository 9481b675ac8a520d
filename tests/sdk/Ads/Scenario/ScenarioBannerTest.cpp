#include <functional>
#include <optional>

#include "sdk/Ads/Scenario/SchedulerFixture.h"
#include "sdk/Ads/Units/ExampleAdUnit.h"

namespace {

using test::Lines;

class ScenarioBannerFixture : public test::SchedulerFixture {
 protected:
  // A started banner of one AdMob rule of `showTime` seconds, loaded and shown, the session timer counting.
  ScenarioBanner& Shown(int32_t showTime) {
    VivuriDev& facade = Facade();
    CountSeconds();
    ScenarioBanner::Create();
    Install(*ScenarioBanner::mc_this, {Rule(EAdNetworkType::_ADMOB, showTime, -1, 5)});
    facade.BannerShow();
    Frames(FramesOf(1));
    return *ScenarioBanner::mc_this;
  }
  // SDK seconds at which a banner came on screen.
  std::vector<double> ShowTimes() const {
    std::vector<double> out;
    for (const auto& j : TraceOf("ad"))
      if (j["kind"] == "Banner" && j["op"] == "show") out.push_back(OnClock(j));
    return out;
  }
  // SDK seconds at which a banner's countdown ended and it went.
  std::vector<double> EndTimes() const {
    std::vector<double> out;
    for (const auto& j : TraceOf("adunit"))
      if (j["kind"] == "_BANNER" && j["op"] == "destroy") out.push_back(OnClock(j));
    return out;
  }
};

// The plug-in's click callback on the banner on screen.
void Click(ScenarioBanner& banner) {
  dynamic_cast<ExampleAdUnit&>(*banner._adUnitLoader().mi_exampleAdUnit).OnClicked();
}

// What happens to a 38 s banner from 5 s after it came on screen, and for how long.
struct RotationCase {
  const char* name;
  std::function<void(ScenarioBanner&, bool begin)> during;
  double span;                  // seconds `during` lasts
  std::optional<double> ended;  // seconds from the show to the end of its countdown; none within a minute and a half
};
void PrintTo(const RotationCase& c, std::ostream* os) { *os << c.name; }

class BannerRotation : public ScenarioBannerFixture, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(BannerRotation, CountsActiveSecondsOnly) {
  const RotationCase& c = GetParam();
  ScenarioBanner& banner = Shown(38);
  ASSERT_EQ(ShowTimes().size(), 1u);
  const double first = ShowTimes()[0];
  FramesTo(first, 5);
  c.during(banner, true);
  FramesTo(first, 5 + c.span);
  c.during(banner, false);
  FramesTo(first, 90);
  std::vector<double> ends = EndTimes();
  if (!c.ended) {
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(ShowTimes().size(), 1u);
    return;
  }
  ASSERT_FALSE(ends.empty());
  // The session timer's seconds run on their own phase: the first one the banner sees may be short.
  EXPECT_GT(ends[0] - first, *c.ended - 1);
  EXPECT_LE(ends[0] - first, *c.ended + 0.05);
  // The next banner took its place.
  ASSERT_GE(ShowTimes().size(), 2u);
  EXPECT_GT(ShowTimes().back(), ends[0]);
}

const RotationCase kRotation[] = {
    {"ThirtyEightActiveSeconds", [](ScenarioBanner&, bool) {}, 0, 38},
    {"PausedUnderAnSdkScreen", [](ScenarioBanner& b, bool begin) { b.SetPause(begin); }, 10, 48},
    {"ApplicationPaused", [](ScenarioBanner&, bool begin) { ThreadTimer::OnAppPause(begin); }, 10, 48},
    {"ClickedEndsAtTheNextSecond",
     [](ScenarioBanner& b, bool begin) {
       if (begin) Click(b);
     },
     0, 6},
    {"HiddenByTheGameStaysPut",
     [](ScenarioBanner& b, bool begin) {
       if (begin) b.Hide();
     },
     0, std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(Scenario, BannerRotation, ::testing::ValuesIn(kRotation),
                         [](const auto& p) { return std::string(p.param.name); });

class ScenarioBannerTest : public ScenarioBannerFixture {};

// Over the parental gate or the settings a banner that loads waits; it shows when they close.
TEST_F(ScenarioBannerTest, ABannerLoadedWhilePausedShowsOnResume) {
  VivuriDev& facade = Facade();
  ScenarioBanner::Create();
  ScenarioBanner& banner = *ScenarioBanner::mc_this;
  facade.BannerShow();
  banner.SetPause(true);
  Install(banner, {Rule(EAdNetworkType::_ADMOB, 38)});
  Frames(FramesOf(2));
  EXPECT_EQ(banner._adUnitLoader()._eAdUnitStatus(), EAdUnitStatus::_READY);
  EXPECT_EQ(CountLine("call Show"), 0u);
  EXPECT_TRUE(ShowTimes().empty());
  banner.SetPause(false);
  Frames(FramesOf(1));
  EXPECT_EQ(CountLine("call Show"), 1u);
  EXPECT_EQ(ShowTimes().size(), 1u);
  EXPECT_TRUE(banner._isShowing());
}

// The facade's gravity reaches the banner of every network the queue names.
TEST_F(ScenarioBannerTest, TheGravityReachesEveryBannerUnit) {
  Shown(38);
  const size_t before = CountLine("call SetGravity");
  VivuriDev::mi_this->BannerSetGravity(EGravity::TOP);
  Frames(FramesOf(1));
  EXPECT_EQ(CountLine("call SetGravity"), before + 1);
  EXPECT_EQ(VivuriDev::mi_thisGet->_eBannerGravity(), EGravity::TOP);
}

// A click is traced with the network and the rule, and sent to the backend as a click event.
TEST_F(ScenarioBannerTest, AClickIsTracedWithItsNetworkAndRule) {
  ScenarioBanner& banner = Shown(38);
  Click(banner);
  Lines clicks;
  for (const auto& j : TraceOf("ad"))
    if (j["op"] == "click") clicks.push_back(j["network"].get<std::string>() + " " + j["rule"].dump());
  EXPECT_EQ(clicks, Lines{"_ADMOB 0"});  // outside networks carry rule id 0
}

}  // namespace
