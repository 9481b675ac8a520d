#include "sdk/Bridge/BridgeFixture.h"
#include "sdk/Platforms/ClientAdUnitType.h"
#include "sdk/Platforms/UnitRecorder.h"

namespace {

using Lines = std::vector<std::string>;

class ClientAdUnitTypeTest : public test::BridgeFixture {
 protected:
  void SetUp() override {
    BridgeFixture::SetUp();
    CreateBridge();
    bridge().AddNetworkInit(EAdNetworkType::_ADMOB);
    Frames(FramesOf(1));
  }
  test::UnitRecorder unit;
};

TEST_F(ClientAdUnitTypeTest, ARewardLoadsShowsAndClosesOnTheMainThread) {
  auto reward = ClientAdUnitType::CreateReward(&unit, EAdNetworkType::_ADMOB);
  reward->Load("reward-high", 2);
  Frames(FramesOf(1));
  reward->Show(30);
  Frames(FramesOf(6));
  EXPECT_EQ(unit.lines, (Lines{"OnLoaded", "OnShowing", "OnRewarded", "OnClosed", "OnDestroy"}));
  EXPECT_EQ(CountLine("callback OnRewarded worker"), 1u);
  EXPECT_EQ(CountLine("callback OnRewarded main"), 1u);
  auto calls = TraceOf("plugin");
  auto load = std::find_if(calls.begin(), calls.end(), [](const auto& j) { return j.value("call", "") == "Load"; });
  ASSERT_NE(load, calls.end());
  EXPECT_EQ((*load)["unit"], "ExampleReward_ADMOB");
  EXPECT_EQ((*load)["adUnitId"], "reward-high");
}

TEST_F(ClientAdUnitTypeTest, AnswersAfterTheWrapperWentReachNothing) {
  plugin->script().networks["_ADMOB"].late = true;
  auto banner = ClientAdUnitType::CreateBanner(&unit, EAdNetworkType::_ADMOB, EGravity::TOP);
  banner->Load("banner-low", 0);
  banner->Destroy();
  banner.reset();
  Frames(FramesOf(1));
  EXPECT_EQ(CountLine("callback OnLoaded main"), 1u);  // the late answer came
  EXPECT_TRUE(unit.lines.empty());                     // and stopped at the wrapper's receiver
}

TEST_F(ClientAdUnitTypeTest, AUnitOfANetworkThePluginLacksNeverLoads) {
  auto unknown = ClientAdUnitType::CreateInterstitial(&unit, EAdNetworkType::_CROSS_PROMOTION);
  unknown->Load("x", 0);
  Frames(FramesOf(1));
  EXPECT_TRUE(unit.lines.empty());
  EXPECT_EQ(CountLine("call Load"), 1u);
}

}  // namespace
