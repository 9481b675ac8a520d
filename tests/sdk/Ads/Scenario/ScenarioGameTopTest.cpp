#include <set>

#include "sdk/Ads/Scenario/SchedulerFixture.h"

namespace {

using test::GameAnswers;
using test::Lines;

class ScenarioGameTopTest : public test::SchedulerFixture {
 protected:
  // The game top in kids mode over the own loader doubles, with the rules for creatives `ids`.
  VivuriDev& GameTop(const Lines& ids) {
    VivuriDev& facade = Facade([](VivuriDevSettings& s) { s.m_isKidsMode = true; });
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

}  // namespace
