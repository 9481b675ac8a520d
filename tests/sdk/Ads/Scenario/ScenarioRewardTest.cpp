/*
 * Requests rewarded ads through the facade and checks that the callback hears one result carrying
 * the key of its own request. The table-driven test reads the callback's lines twice, right after
 * the call and again after a wait, which separates refusals given within the call from results
 * that depend on how the ad ends. The last test overlaps two requests to show that their callbacks
 * are not mixed up.
 */
#include "sdk/Ads/Scenario/SchedulerFixture.h"

namespace {

using desktop::LoadAnswer;
using test::GameAnswers;
using test::Lines;

struct RewardCase {
  const char* name;
  bool inUse;
  LoadAnswer load;
  desktop::ShowAnswer show;
  bool ignoreLimits;
  Lines atOnce;  // what the callback heard within the call
  Lines later;   // and all of it, `wait` seconds later
  double wait;
};
void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class RewardAnswered : public test::SchedulerFixture, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardAnswered, OnceWithItsKey) {
  const RewardCase& c = GetParam();
  VivuriDev& facade = Facade([&](VivuriDevSettings& s) { s.m_rewardIsUse = c.inUse; });
  desktop::NetworkScript admob;
  admob.loads = {c.load};
  admob.show = c.show;
  // Set before the installation, because installing already asks for the load that this script
  // answers.
  Script(admob);
  ScenarioReward::Create();
  // The 30 is the show time from which the never-closing cases reckon their wait: they look one
  // second before and one second after 30 + kCloseMargin.
  Install(*ScenarioReward::mc_this, {Rule(EAdNetworkType::_ADMOB, 30)});
  Frames(FramesOf(1));
  GameAnswers game;
  if (c.ignoreLimits)
    facade.RewardShowIgnore(game.Reward(), "coins", "5");
  else
    facade.RewardShow(game.Reward(), "coins", "5");
  // No frame has run since the request, so an empty list means the ad was taken up and its result
  // is still to come.
  EXPECT_EQ(game.lines, c.atOnce);
  const double asked = Clock();
  FramesTo(asked, c.wait);
  // The whole list is compared, so a repeated answer fails the case as well as a missing one.
  EXPECT_EQ(game.lines, c.later);
}

using desktop::ShowAnswer;
// GameAnswers writes down the finished flag and the key but drops the third argument, so the "5"
// is not checked.
const Lines kNotEarned = {"reward false coins"};
const double kAfterClose = 8;  // the plug-in's ad closes after 5 s
const RewardCase kReward[] = {
    {"NotInUse", false, LoadAnswer::Fill, ShowAnswer::Close, false, kNotEarned, kNotEarned, kAfterClose},
    {"NothingReady", true, LoadAnswer::NoFill, ShowAnswer::Close, false, kNotEarned, kNotEarned, kAfterClose},
    {"ReadyAndWatched", true, LoadAnswer::Fill, ShowAnswer::Close, false, {}, {"reward true coins"}, kAfterClose},
    {"ReadyWithoutLimits", true, LoadAnswer::Fill, ShowAnswer::Close, true, {}, {"reward true coins"}, kAfterClose},
    {"ShowFails", true, LoadAnswer::Fill, ShowAnswer::Fail, false, {}, kNotEarned, 1},
    // On screen and never closed: its 30 s and the watchdog's margin, and not a second sooner.
    {"NeverClosesWithinItsTime",
     true,
     LoadAnswer::Fill,
     ShowAnswer::NeverClose,
     false,
     {},
     {},
     30 + ShowWatchdog::kCloseMargin - 1},
    {"NeverCloses",
     true,
     LoadAnswer::Fill,
     ShowAnswer::NeverClose,
     false,
     {},
     kNotEarned,
     30 + ShowWatchdog::kCloseMargin + 1},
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
  // The different key shows which request an answer belongs to.
  facade.RewardShow(second.Reward(), "stars", "1");
  EXPECT_EQ(second.lines, Lines{"reward false stars"});
  Frames(FramesOf(8));
  EXPECT_EQ(first.lines, Lines{"reward true coins"});
  // The refusal is traced first although its request came second, since the first ad answers only
  // at its close.
  EXPECT_EQ(TracedAnswers("Reward"), (Lines{"reward reward false", "reward reward true"}));
}

}  // namespace
