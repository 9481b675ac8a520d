#include "sdk/Ads/Scenario/SchedulerFixture.h"

namespace {

using desktop::LoadAnswer;
using test::GameAnswers;
using test::Lines;

struct RewardCase {
  const char* name;
  bool inUse;
  LoadAnswer load;
  bool ignoreLimits;
  Lines atOnce;  // what the callback heard within the call
  Lines later;   // and all of it, once the ad would have closed
};
void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class RewardAnswered : public test::SchedulerFixture, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardAnswered, OnceWithItsKey) {
  const RewardCase& c = GetParam();
  VivuriDev& facade = Facade([&](VivuriDevSettings& s) { s.m_rewardIsUse = c.inUse; });
  desktop::NetworkScript admob;
  admob.loads = {c.load};
  Script(admob);
  ScenarioReward::Create();
  Install(*ScenarioReward::mc_this, {Rule(EAdNetworkType::_ADMOB, 30)});
  Frames(FramesOf(1));
  GameAnswers game;
  if (c.ignoreLimits)
    facade.RewardShowIgnore(game.Reward(), "coins", "5");
  else
    facade.RewardShow(game.Reward(), "coins", "5");
  EXPECT_EQ(game.lines, c.atOnce);
  Frames(FramesOf(8));
  EXPECT_EQ(game.lines, c.later);
}

const RewardCase kReward[] = {
    {"NotInUse", false, LoadAnswer::Fill, false, {"reward false coins"}, {"reward false coins"}},
    {"NothingReady", true, LoadAnswer::NoFill, false, {"reward false coins"}, {"reward false coins"}},
    {"ReadyAndWatched", true, LoadAnswer::Fill, false, {}, {"reward true coins"}},
    {"ReadyWithoutLimits", true, LoadAnswer::Fill, true, {}, {"reward true coins"}},
};
INSTANTIATE_TEST_SUITE_P(Scenario, RewardAnswered, ::testing::ValuesIn(kReward),
                         [](const auto& p) { return std::string(p.param.name); });

class ScenarioRewardTest : public test::SchedulerFixture {};

// A second request while a reward shows is answered at once; the first keeps its callback and key.
TEST_F(ScenarioRewardTest, ASecondRequestWhileOneShowsIsAnsweredAtOnce) {
  VivuriDev& facade = Facade();
  ScenarioReward::Create();
  Install(*ScenarioReward::mc_this, {Rule(EAdNetworkType::_ADMOB, 30)});
  Frames(FramesOf(1));
  GameAnswers first, second;
  facade.RewardShow(first.Reward(), "coins", "5");
  facade.RewardShow(second.Reward(), "stars", "1");
  EXPECT_EQ(second.lines, Lines{"reward false stars"});
  Frames(FramesOf(8));
  EXPECT_EQ(first.lines, Lines{"reward true coins"});
  EXPECT_EQ(TracedAnswers("Reward"), (Lines{"reward reward false", "reward reward true"}));
}

}  // namespace
