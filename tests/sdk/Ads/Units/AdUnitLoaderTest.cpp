#include "sdk/Ads/Rules/RuleCross.h"
#include "sdk/Ads/Units/AdUnitFixture.h"
#include "sdk/Ads/Units/AdUnitLoader.h"
#include "sdk/Ads/Units/ExampleBanner.h"
#include "sdk/Ads/Units/ExampleInterstitial.h"

namespace {

using desktop::LoadAnswer;
using test::Lines;

class AdUnitLoaderTest : public test::AdUnitFixture {
 protected:
  // A queue the recorder serves the way a scheduler does: each reload runs the next rule.
  void Serve(std::deque<std::shared_ptr<ARule>>& queue) {
    scheduler.onNext = [this, &queue] {
      if (queue.empty()) return;
      auto rule = queue.front();
      queue.pop_front();
      served.push_back(rule->GetRuleId());
      loader.RunLoader(rule);
    };
  }
  static std::shared_ptr<ARule> Rule(int32_t id, int32_t price, EAdNetworkType::E network) {
    auto rule = std::make_shared<RuleCross>();
    rule->m_ruleId = id;
    rule->m_adUnitPrice = price;
    rule->me_adNetworkType = network;
    rule->m_showTime = 20 + id;
    return rule;
  }
  AdUnitLoader loader;
  std::vector<int32_t> served;
};

TEST_F(AdUnitLoaderTest, WithoutAnAdUnitItAnswersNullAndKeepsTheRule) {
  loader.RunLoader(Rule(4, 0, EAdNetworkType::_ADMOB));
  EXPECT_EQ(loader._showTime(), 24);
  EXPECT_EQ(loader._eAdUnitStatus(), EAdUnitStatus::_NULL);
  EXPECT_EQ(loader.ShowAdUnitReady(), EAdUnitStatus::_NULL);
  ASSERT_TRUE(loader._aRule());
  loader.Clear();
  EXPECT_FALSE(loader._aRule());
}

TEST_F(AdUnitLoaderTest, ShowsTheLoadedAdForItsRule) {
  ExampleInterstitial unit(EAdNetworkType::_ADMOB, {"a", "b", "c"});
  loader.SetAdUnit(&unit);
  EXPECT_EQ(loader.ShowAdUnitReady(), EAdUnitStatus::_NULL);  // nothing loaded: nothing shown
  loader.RunLoader(Rule(1, 2, EAdNetworkType::_ADMOB));
  EXPECT_EQ(loader._eAdUnitStatus(), EAdUnitStatus::_LOADING);
  ASSERT_TRUE(FramesUntil([&] { return loader._eAdUnitStatus() == EAdUnitStatus::_READY; }));
  EXPECT_EQ(loader.ShowAdUnitReady(), EAdUnitStatus::_READY);
  EXPECT_TRUE(FramesUntil([&] { return CountLine("callback OnShowing main") == 1; }));
}

// Refused loads (a running lock) fail inside the load; thousands of them one after another run
// in a loop, in queue order, never nested inside each other.
TEST_F(AdUnitLoaderTest, ALongRunOfRefusalsLoopsInQueueOrder) {
  Loads({LoadAnswer::NoFill, LoadAnswer::Fill});
  ExampleBanner banner(EAdNetworkType::_ADMOB, {"a", "b", "c"});
  loader.SetAdUnit(&banner);
  loader.RunLoader(Rule(0, 2, EAdNetworkType::_ADMOB));
  ASSERT_TRUE(FramesUntil([&] { return banner._lock().IsLock(2); }));

  constexpr int kRules = 20000;
  std::deque<std::shared_ptr<ARule>> queue;
  for (int i = 1; i <= kRules; ++i) queue.push_back(Rule(i, 2, EAdNetworkType::_ADMOB));
  queue.push_back(Rule(kRules + 1, 0, EAdNetworkType::_ADMOB));  // the first that may load
  Serve(queue);
  scheduler.lines.clear();
  scheduler.maxDepth = 0;
  scheduler.RunLoadNextAdUnit();

  ASSERT_EQ(served.size(), size_t(kRules + 1));
  for (int i = 0; i <= kRules; ++i) ASSERT_EQ(served[size_t(i)], i + 1);
  EXPECT_EQ(scheduler.maxDepth, 2);  // this call and the loop's; recursion would nest 20,000
  EXPECT_EQ(std::count(scheduler.lines.begin(), scheduler.lines.end(), "OnShowing failed"), kRules);
  EXPECT_EQ(banner._eAdUnitStatus(), EAdUnitStatus::_LOADING);
  EXPECT_TRUE(FramesUntil([&] { return banner._eAdUnitStatus() == EAdUnitStatus::_READY; }));
}

// Rules of networks with no creative, each failing at once with 100, also loop.
TEST_F(AdUnitLoaderTest, RulesWithoutCreativesFailInTurnWithCode100) {
  ExampleInterstitial exchange(EAdNetworkType::_EXCHANGE, {});
  loader.SetAdUnit(&exchange);
  std::deque<std::shared_ptr<ARule>> queue;
  for (int i = 1; i <= 3; ++i) queue.push_back(std::make_shared<RuleOther>());
  Serve(queue);
  scheduler.RunLoadNextAdUnit();
  EXPECT_EQ(served.size(), 3u);
  EXPECT_EQ(scheduler.maxDepth, 2);
  EXPECT_TRUE(loaderCalls.empty());
  EXPECT_EQ(UnitOps(), (Lines{"load", "failed 100", "load", "failed 100", "load", "failed 100"}));
}

}  // namespace
