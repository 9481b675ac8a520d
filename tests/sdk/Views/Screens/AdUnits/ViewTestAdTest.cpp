#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "plugin/DesktopPlugin.h"
#include "plugin_contract/PluginRuntime.h"
#include "sdk/Platforms/ClientAdUnitType.h"
#include "sdk/Platforms/UnitRecorder.h"
#include "sdk/TambroEntry.h"
#include "sdk/Views/Screens/AdUnits/ViewTestAd.h"
#include "sdk/Views/Screens/Common/AButton.h"
#include "sdk/Views/SdkFader.h"
#include "sdk/Views/ViewsFixture.h"

namespace {

using Lines = std::vector<std::string>;

struct Kind {
  const char* name;
  bool reward;
  int width, height;
};

// The SDK's views with the real desktop plug-in settled each frame, as a headless run has it.
class ViewTestAdTest : public test::ViewsFixture, public ::testing::WithParamInterface<Kind> {
 protected:
  static constexpr int kShowSeconds = 5;

  void SetUp() override {
    screenWidth = GetParam().width, screenHeight = GetParam().height;
    ViewsFixture::SetUp();
    desktop::PluginScript script;
    script.networks["_ADMOB"].showSeconds = kShowSeconds;
    plugin = std::make_unique<desktop::DesktopPlugin>(dataDir / "plugin", script);
    plugin->Attach(*engine, true);
    contract::PluginRuntime::Install(plugin.get());
    BuildViews();
    ad = GetParam().reward ? ClientAdUnitType::CreateReward(&unit, EAdNetworkType::_ADMOB)
                           : ClientAdUnitType::CreateInterstitial(&unit, EAdNetworkType::_ADMOB);
  }
  void TearDown() override {
    ad.reset();
    contract::PluginRuntime::Install(nullptr);
    plugin->Detach();
    plugin.reset();
    ViewsFixture::TearDown();
  }
  ViewTestAd* Card() { return ViewTestAd::Of(true); }
  bool Drawn() { return Card() && Card()->gameObject().activeInHierarchy(); }
  void StepsUntilShowing() {
    for (int i = 0; i < 60 && unit.lines.empty(); ++i) Step();
  }

  std::unique_ptr<desktop::DesktopPlugin> plugin;
  test::UnitRecorder unit;
  std::unique_ptr<ClientAdUnitType> ad;
};

TEST_P(ViewTestAdTest, ASimulatedAdIsDrawnAndTheChildsCloseEndsItForGood) {
  EXPECT_FALSE(Drawn());
  ad->Show(0);
  StepsUntilShowing();
  ASSERT_EQ(unit.lines, Lines{"OnShowing"});
  ASSERT_TRUE(Drawn());
  EXPECT_EQ(Card()->_label(), "ADMOB test ad");

  Tap(Card()->_close()->transform().position());
  Steps(60);  // the press plays, the plug-in answers the close
  EXPECT_EQ(unit.lines, (Lines{"OnShowing", "OnClosed", "OnDestroy"}));  // closed early: no reward
  EXPECT_FALSE(Drawn());

  Steps(60 * (kShowSeconds + 1));  // the network's own close time passes: nothing more comes or shows
  EXPECT_EQ(unit.lines, (Lines{"OnShowing", "OnClosed", "OnDestroy"}));
  EXPECT_FALSE(Drawn());
  EXPECT_TRUE(errors.lines().empty());
}

// A full-screen ad comes while the SDK fader holds the game's black; the views camera draws the
// nearer of two sheets over the other, so the card must stand in front of the fader.
TEST_P(ViewTestAdTest, TheCardStandsInFrontOfTheFadersBlack) {
  ad->Show(0);
  StepsUntilShowing();
  ASSERT_TRUE(Drawn());
  auto* fader = dynamic_cast<SdkFader*>(Fader::_this());
  ASSERT_NE(fader, nullptr);
  EXPECT_GT(Card()->transform().position().z, fader->transform().position().z);
}

TEST_P(ViewTestAdTest, AnAdThatClosesByItselfLeavesNothingDrawn) {
  ad->Show(0);
  StepsUntilShowing();
  ASSERT_TRUE(Drawn());
  Steps(60 * (kShowSeconds + 1));
  Lines expected = GetParam().reward ? Lines{"OnShowing", "OnRewarded", "OnClosed", "OnDestroy"}
                                     : Lines{"OnShowing", "OnClosed", "OnDestroy"};
  EXPECT_EQ(unit.lines, expected);
  EXPECT_FALSE(Drawn());
}

TEST_P(ViewTestAdTest, ATapBesideTheCloseLeavesTheAdOpen) {
  ad->Show(0);
  StepsUntilShowing();
  Tap(Card()->transform().position());  // the card's middle
  Steps(30);
  EXPECT_EQ(unit.lines, Lines{"OnShowing"});
  EXPECT_TRUE(Drawn());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ViewTestAdTest,
                         ::testing::Values(Kind{"interstitialLandscape", false, 1280, 720},
                                           Kind{"rewardPortrait", true, 720, 1280}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
