#include <functional>

#include "sdk/Ads/Scenario/SchedulerFixture.h"

namespace {

using desktop::LoadAnswer;
using desktop::NetworkScript;
using desktop::ShowAnswer;
using test::GameAnswers;
using test::Lines;

std::shared_ptr<ARule> OwnRule() {
  auto rule = std::make_shared<RuleCross>();
  rule->me_adNetworkType = EAdNetworkType::_CROSS_PROMOTION;
  rule->m_showTime = 3;
  rule->m_countShowingLimit = 1;
  rule->m_ruleCrossData.m_tambroAdId = "own-1";
  return rule;
}

// The trace's form of what the game received: "before true" is traced as "show before true".
Lines AsTraced(const Lines& game) {
  Lines out;
  for (const std::string& line : game) {
    if (line == "before true")
      out.push_back("show before true");
    else if (line == "before false")
      out.push_back("closed before false");
    else
      out.push_back("closed " + line);
  }
  return out;
}

struct OnceCase {
  const char* name;
  std::function<void(VivuriDevSettings&)> settings;
  NetworkScript network;
  bool own;          // the rule is the own network's, with a view that never comes up
  double loadDelay;  // seconds the plug-in takes to answer a load
  Lines answers;     // what the game's callbacks received, all of it
  int answeredBy;    // whole seconds after the request within which the last answer came
};
void PrintTo(const OnceCase& c, std::ostream* os) { *os << c.name; }

NetworkScript Network(LoadAnswer load, ShowAnswer show) {
  NetworkScript n;
  n.loads = {load};
  n.show = show;
  return n;
}

class InterstitialAnsweredOnce : public test::SchedulerFixture, public ::testing::WithParamInterface<OnceCase> {};

// Whatever the path, the game hears closed exactly once, and before(false) only after before(true); nothing
// comes later, however long the game waits.
TEST_P(InterstitialAnsweredOnce, OnEveryPath) {
  const OnceCase& c = GetParam();
  VivuriDev& facade = Facade(c.settings);
  Script(c.network);
  plugin->script().calls["Load"].delay = c.loadDelay;
  own.viewComesUp = false;
  OwnLoadersFollow();
  ScenarioInterstitial::Create();
  Install(*ScenarioInterstitial::mc_this, {c.own ? OwnRule() : Rule(EAdNetworkType::_ADMOB, 3)});
  Frames(FramesOf(1));

  GameAnswers game;
  const double asked = Clock();
  facade.InterstitialShow(game.Before(), game.Closed());
  double lastAnswer = asked;
  size_t seen = 0;
  while (Clock() - asked < 130) {
    Frame();
    if (game.lines.size() != seen) {
      seen = game.lines.size();
      lastAnswer = Clock();
    }
  }
  EXPECT_EQ(game.lines, c.answers);
  EXPECT_LT(lastAnswer - asked, c.answeredBy);
  EXPECT_EQ(TracedAnswers("Interstitial"), AsTraced(c.answers));
}

auto Kids(bool on) {
  return [on](VivuriDevSettings& s) { s.m_isKidsMode = on; };
}
const Lines kShownAndClosed = {"before true", "before false", "closed _SHOWED"};
const Lines kShownAndFailed = {"before true", "before false", "closed _FAILED"};

const OnceCase kOnce[] = {
    {"NotUsed", [](VivuriDevSettings& s) { s.m_interstitialIsUse = false; }, {}, false, 0.1, {"closed _NOT_USED"}, 1},
    {"KidsMode", Kids(true), {}, false, 0.1, {"closed _KIDS_MODE"}, 1},
    {"StillLoading", Kids(false), {}, false, 10, {"closed _LOADING"}, 1},
    {"LoadFailed", Kids(false), Network(LoadAnswer::NoFill, ShowAnswer::Close), false, 0.1, {"closed _FAILED"}, 1},
    {"Ready", Kids(false), {}, false, 0.1, kShownAndClosed, 6},
    // The network fails the show itself (code 13) after before(true).
    {"ShowFails", Kids(false), Network(LoadAnswer::Fill, ShowAnswer::Fail), false, 0.1, kShownAndFailed, 1},
    // On screen and never closed: the ad's 3 s and the margin.
    {"NeverCloses", Kids(false), Network(LoadAnswer::Fill, ShowAnswer::NeverClose), false, 0.1, kShownAndFailed,
     int(3 + ShowWatchdog::kCloseMargin) + 1},
    // Never on screen: a few seconds.
    {"OwnViewNeverComesUp", Kids(false), {}, true, 0.1, kShownAndFailed, int(ShowWatchdog::kShowingWait) + 1},
};
INSTANTIATE_TEST_SUITE_P(Paths, InterstitialAnsweredOnce, ::testing::ValuesIn(kOnce),
                         [](const auto& p) { return std::string(p.param.name); });

class ScenarioInterstitialTest : public test::SchedulerFixture {
 protected:
  VivuriDev& Ready(int32_t period = 60) {
    VivuriDev& facade = Facade([&](VivuriDevSettings& s) { s.m_interstitialPeriodShow = period; });
    ScenarioInterstitial::Create();
    Install(*ScenarioInterstitial::mc_this, {Rule(EAdNetworkType::_ADMOB, 3)});
    Frames(FramesOf(1));
    return facade;
  }
};

// A request while an ad is on screen is told at once that it is too soon, even when the period is over; the
// one on screen keeps its own callbacks and hears its close.
TEST_F(ScenarioInterstitialTest, ASecondRequestWhileOneShowsIsAnsweredAtOnceAndBothKeepTheirCallbacks) {
  VivuriDev& facade = Ready(1);
  GameAnswers first, second;
  facade.InterstitialShow(first.Before(), first.Closed());
  Frames(FramesOf(2));
  facade.InterstitialShow(second.Before(), second.Closed());
  Frame();
  Frame();
  EXPECT_EQ(second.lines, Lines{"closed _WAIT_PERIOD"});
  EXPECT_EQ(first.lines, Lines{"before true"});
  Frames(FramesOf(6));
  EXPECT_EQ(first.lines, kShownAndClosed);
  EXPECT_EQ(second.lines, Lines{"closed _WAIT_PERIOD"});
}

// With a period of 60 s: shown at 100, too soon at 150, shown again at 160; the gap runs from the show.
TEST_F(ScenarioInterstitialTest, TheGapRunsFromTheShowOnTheSdkClock) {
  struct Ask {
    double at;
    Lines answers;
  };
  const Ask asks[] = {{100, kShownAndClosed}, {150, {"closed _WAIT_PERIOD"}}, {160, kShownAndClosed}};
  VivuriDev& facade = Ready();
  const double start = Clock();
  std::vector<GameAnswers> games(std::size(asks));
  for (size_t i = 0; i < std::size(asks); ++i) {
    FramesTo(start, asks[i].at);
    facade.InterstitialShow(games[i].Before(), games[i].Closed());
  }
  Frames(FramesOf(7));
  for (size_t i = 0; i < std::size(asks); ++i) EXPECT_EQ(games[i].lines, asks[i].answers) << "at " << asks[i].at;
}

// The ad given up on is destroyed and a fresh one loaded: the next switch shows it and hears its close.
TEST_F(ScenarioInterstitialTest, AfterTheWatchdogAFreshAdShowsAtTheNextSwitch) {
  NetworkScript stuck;
  stuck.show = ShowAnswer::NeverClose;
  Script(stuck);
  VivuriDev& facade = Ready();
  const double start = Clock();
  GameAnswers first, second;
  facade.InterstitialShow(first.Before(), first.Closed());
  FramesTo(start, 3 + ShowWatchdog::kCloseMargin + 2);
  EXPECT_EQ(first.lines, kShownAndFailed);
  EXPECT_EQ(CountLine("call Load"), 2u);  // the first ad's and the fresh one's
  Script({});
  facade.InterstitialShow(second.Before(), second.Closed());
  Frames(FramesOf(7));
  EXPECT_EQ(second.lines, kShownAndClosed);
}

// The device's clock set back a day between two switches does not hold the next interstitial back.
TEST_F(ScenarioInterstitialTest, TheDeviceClockSetBackHoldsNoGap) {
  VivuriDev& facade = Ready();
  const double start = Clock();
  GameAnswers first, second;
  facade.InterstitialShow(first.Before(), first.Closed());
  FramesTo(start, 10);
  nowMs -= 24 * 3600 * 1000;
  FramesTo(start, 61);
  facade.InterstitialShow(second.Before(), second.Closed());
  Frames(FramesOf(7));
  EXPECT_EQ(first.lines, kShownAndClosed);
  EXPECT_EQ(second.lines, kShownAndClosed);
}

// The first switch after start-up may show at once (no gap before the first), and nothing shows unasked.
TEST_F(ScenarioInterstitialTest, NothingShowsUntilTheFirstRequestWhichMayShowAtOnce) {
  VivuriDev& facade = Ready();
  Frames(FramesOf(10));
  EXPECT_EQ(CountLine("call Show"), 0u);
  EXPECT_EQ(facade.IsInterstitialReady(), EAdUnitStatus::_READY);
  GameAnswers game;
  facade.InterstitialShow(game.Before(), game.Closed());
  EXPECT_EQ(game.lines, Lines{"before true"});
  EXPECT_EQ(AdOps("Interstitial").front(), "request");
}

// A watchdog's answer is final: the close of a network that still talks after its ad was destroyed tells the
// game nothing more.
TEST_F(ScenarioInterstitialTest, ACloseAfterTheWatchdogIsNotASecondAnswer) {
  NetworkScript slow;
  slow.showSeconds = 3 + ShowWatchdog::kCloseMargin + 10;
  slow.late = true;
  Script(slow);
  VivuriDev& facade = Ready();
  GameAnswers game;
  const double asked = Clock();
  facade.InterstitialShow(game.Before(), game.Closed());
  FramesTo(asked, slow.showSeconds + 2);
  EXPECT_EQ(game.lines, kShownAndFailed);
  EXPECT_GE(CountLine("callback OnDestroy main"), 1u);  // the late close did arrive
}

}  // namespace
