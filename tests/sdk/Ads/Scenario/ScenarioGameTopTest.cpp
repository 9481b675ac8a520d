#include <set>

#include "sdk/Ads/Scenario/SchedulerFixture.h"

namespace {

using test::GameAnswers;
using test::Lines;

class ScenarioGameTopTest : public test::SchedulerFixture {
 protected:
  // The game top in kids mode over the own loader doubles, with the rules for creatives `ids`.
  VivuriDev& GameTop(const Lines& ids, bool kidsMode = true) {
    VivuriDev& facade = Facade([kidsMode](VivuriDevSettings& s) { s.m_isKidsMode = kidsMode; });
    OwnLoadersFollow();
    ScenarioGameTop::Create();
    RuleList rules;
    for (const std::string& id : ids) rules.push_back(GameTopRule(id));
    Install(*ScenarioGameTop::mc_this, std::move(rules));
    return facade;
  }
};

// Every load draws one of the three rules, never one outside them, and over many loads each of them.
TEST_F(ScenarioGameTopTest, EachLoadDrawsOneOfAllItsRules) {
  own.failCode = 3;  // every load fails, so every request loads again
  VivuriDev& facade = GameTop({"farm", "space", "zoo"});
  for (int i = 0; i < 30; ++i) {
    GameAnswers game;
    facade.GameTopShow(game.Before(), game.Finish());
    facade.GameTopHide();
    ASSERT_EQ(game.lines, Lines{"finish"});
  }
  ASSERT_EQ(own.loads.size(), 31u);  // the installation's and one per request
  EXPECT_EQ(std::set<std::string>(own.loads.begin(), own.loads.end()), (std::set<std::string>{"farm", "space", "zoo"}));
  EXPECT_EQ(ScenarioGameTop::mc_this->GetARules().size(), 3u);  // never used up
}

// A failed game top loads again when the game asks, unless its lock runs: a network error rests 37 s.
TEST_F(ScenarioGameTopTest, AFailedGameTopReloadsOnRequestWithinItsLock) {
  struct Ask {
    double at;
    size_t loads;  // loads so far after the request
  };
  own.failCode = 2;
  VivuriDev& facade = GameTop({"farm"});
  const double start = Clock();
  const Ask asks[] = {{1, 1}, {30, 1}, {39, 2}};
  for (const Ask& ask : asks) {
    FramesTo(start, ask.at);
    facade.GameTopShow(nullptr, nullptr);
    EXPECT_EQ(own.loads.size(), ask.loads) << "at " << ask.at;
  }
}

// A loaded game top shows on request in kids mode; hiding it tells before(false) and then finish, once.
TEST_F(ScenarioGameTopTest, ShownInKidsModeAndHiddenWithBeforeFalseThenFinish) {
  VivuriDev& facade = GameTop({"farm"});
  GameAnswers game;
  facade.GameTopShow(game.Before(), game.Finish());
  EXPECT_TRUE(ScenarioGameTop::mc_this->_isShowing());
  EXPECT_EQ(own.shows, 1);
  facade.GameTopHide();
  facade.GameTopHide();
  EXPECT_EQ(game.lines, (Lines{"before false", "finish"}));
  EXPECT_EQ(TracedAnswers("gametop"), (Lines{"closed before false", "closed finish"}));
}

// An empty queue loads nothing and does not draw from an empty range; the game is still finished.
TEST_F(ScenarioGameTopTest, AnEmptyQueueLoadsNothingAndStillFinishes) {
  VivuriDev& facade = GameTop({});
  GameAnswers game;
  facade.GameTopShow(game.Before(), game.Finish());
  Frames(FramesOf(1));
  facade.GameTopHide();
  EXPECT_TRUE(own.loads.empty());
  EXPECT_FALSE(ScenarioGameTop::mc_this->_isShowing());
  EXPECT_EQ(game.lines, Lines{"finish"});
  EXPECT_TRUE(crashes.reports.empty()) << "a request is no second fetch: " << crashes.reports[0];
}

// A second request before the hide is finished at once and never told before; the first keeps its own
// callbacks and hears its hide, once; after the hide a request is taken again.
struct SecondRequestCase {
  const char* name;
  bool kidsMode;      // the game top shows only in kids mode
  Lines firstAtHide;  // what the first request hears at the hide
};
void PrintTo(const SecondRequestCase& c, std::ostream* os) { *os << c.name; }

class GameTopSecondRequest : public ScenarioGameTopTest, public ::testing::WithParamInterface<SecondRequestCase> {};

TEST_P(GameTopSecondRequest, IsFinishedAtOnceAndTheFirstHearsItsHide) {
  const SecondRequestCase& c = GetParam();
  VivuriDev& facade = GameTop({"farm"}, c.kidsMode);
  GameAnswers first, second, third;
  facade.GameTopShow(first.Before(), first.Finish());
  Frames(FramesOf(1));
  facade.GameTopShow(second.Before(), second.Finish());
  EXPECT_EQ(second.lines, Lines{"finish"});
  EXPECT_TRUE(first.lines.empty());
  EXPECT_EQ(ScenarioGameTop::mc_this->_isShowing(), c.kidsMode);
  Frames(FramesOf(1));
  facade.GameTopHide();
  EXPECT_EQ(first.lines, c.firstAtHide);
  EXPECT_EQ(second.lines, Lines{"finish"});
  facade.GameTopShow(third.Before(), third.Finish());
  EXPECT_TRUE(third.lines.empty());
  facade.GameTopHide();
  facade.GameTopHide();
  EXPECT_EQ(third.lines, c.firstAtHide);
  EXPECT_EQ(first.lines, c.firstAtHide);
  Lines traced{"closed finish"};  // the second's
  for (int request = 0; request < 2; ++request)
    for (const std::string& answer : c.firstAtHide) traced.push_back("closed " + answer);
  EXPECT_EQ(TracedAnswers("gametop"), traced);
}

const SecondRequestCase kSecondRequest[] = {
    {"ShownInKidsMode", true, {"before false", "finish"}},
    {"NotShownOutsideKidsMode", false, {"finish"}},
};
INSTANTIATE_TEST_SUITE_P(Scenario, GameTopSecondRequest, ::testing::ValuesIn(kSecondRequest),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
