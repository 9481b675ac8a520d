#include "sdk/Ads/Scenario/SchedulerFixture.h"

namespace {

using test::GameAnswers;
using test::Lines;

class ScenarioQueueTest : public test::SchedulerFixture {
 protected:
  // The rule ids of the interstitials shown, in order.
  Lines ShownRules() const {
    Lines out;
    for (const auto& j : TraceOf("ad"))
      if (j["kind"] == "Interstitial" && j["op"] == "show" && !j.contains("callback")) out.push_back(j["rule"].dump());
    return out;
  }
};

// The head is counted when it shows and goes once its limit is reached; a rule whose network has no unit
// or nothing left to show is skipped; an unlimited rule stays.
TEST_F(ScenarioQueueTest, TheHeadIsCountedAndGoesAtItsLimit) {
  VivuriDev& facade = Facade([](VivuriDevSettings& s) { s.m_interstitialPeriodShow = 1; });
  ScenarioInterstitial::Create();
  auto usedUp = Rule(EAdNetworkType::_ADMOB, 3, 1, 9);
  usedUp->m_countShowingValue = 1;
  Install(*ScenarioInterstitial::mc_this,
          {usedUp, Rule(EAdNetworkType::_ADMOB, 3, 2, 1), Rule(EAdNetworkType::_ADMOB, 3, -1, 2)});
  Frames(FramesOf(1));
  for (int i = 0; i < 4; ++i) {
    GameAnswers game;
    facade.InterstitialShow(game.Before(), game.Closed());
    Frames(FramesOf(7));
    ASSERT_EQ(game.lines.back(), "closed _SHOWED") << i;
  }
  EXPECT_EQ(ShownRules(), (Lines{"1", "1", "2", "2"}));
  EXPECT_EQ(ScenarioInterstitial::mc_this->_listRules().size(), 1u);
}

// A list that names the same network twice gets one unit; rules used up are dropped on request.
TEST_F(ScenarioQueueTest, OneUnitPerNetworkAndUsedUpRulesRemoved) {
  Facade();
  ScenarioInterstitial::Create();
  ScenarioInterstitial& scheduler = *ScenarioInterstitial::mc_this;
  auto usedUp = Rule(EAdNetworkType::_ADMOB, 3, 2, 1);
  usedUp->m_countShowingValue = 2;
  scheduler.SetScenario({Rule(EAdNetworkType::_ADMOB, 3), usedUp, Rule(EAdNetworkType::_ADMOB, 3, 1, 3)});
  scheduler.RemovedRules();
  ASSERT_EQ(scheduler._listRules().size(), 2u);
  EXPECT_EQ(scheduler._listRules()[1]->GetRuleId(), 3);
  scheduler.RunLoadNextAdUnit();
  Frames(FramesOf(1));
  EXPECT_EQ(CountLine("call New"), 1u);
}

}  // namespace
