/*
 * Runs ad units of the four kinds through loads, shows, refusals and closings, and compares what
 * reaches the scheduler, the trace, the loader and the backend. Outside networks answer through
 * the plug-in, so those tests step frames until the answer arrives; own networks answer from the
 * scripted loader inside Load itself, so status and lock can be checked right after it. Answers
 * are scripted before the load that uses them. Two tables cover the differences between kinds, and
 * the single tests cover locks, refusals, creatives and rewards.
 */
#include "sdk/Ads/Units/AdUnitFixture.h"
#include "sdk/Ads/Units/ExampleBanner.h"
#include "sdk/Ads/Units/ExampleGameTop.h"
#include "sdk/Ads/Units/ExampleInterstitial.h"
#include "sdk/Ads/Units/ExampleReward.h"

namespace {

using desktop::LoadAnswer;
using test::Lines;

// The price given to Load picks the id: 0 loads id-low and 2 loads id-high, as
// AnotherPriceLoadsWhileOneIsLocked checks.
const ExampleAdUnit::AdUnitsId kIds{"id-low", "id-medium", "id-high"};

// A kind not named here becomes a game top, which takes no ids because it is built from its
// network alone.
std::unique_ptr<ExampleAdUnit> MakeUnit(EAdUnitType::E kind, EAdNetworkType::E network) {
  switch (kind) {
    case EAdUnitType::_BANNER:
      return std::make_unique<ExampleBanner>(network, kIds);
    case EAdUnitType::_INTERSTITIAL:
      return std::make_unique<ExampleInterstitial>(network, kIds);
    case EAdUnitType::_REWARD:
      return std::make_unique<ExampleReward>(network, kIds);
    default:
      return std::make_unique<ExampleGameTop>(network);
  }
}

// One outside-network run through the plug-in's thread: a load at price 1, then a show when loaded.
struct OutsideCase {
  const char* name;
  EAdUnitType::E kind;
  LoadAnswer answer;
  bool started;             // the scheduler has been asked to show
  Lines scheduler;          // what reached it
  Lines ops;                // the unit's trace
  EAdUnitStatus::E status;  // at the end
};
// GoogleTest finds this by overload and prints the case's name when a test fails, instead of the
// raw bytes of the struct.
void PrintTo(const OutsideCase& c, std::ostream* os) { *os << c.name; }

class OutsideCallbacks : public test::AdUnitFixture, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(OutsideCallbacks, FollowTheTableOfTheirKind) {
  const OutsideCase& c = GetParam();
  Loads({c.answer});
  scheduler.started = c.started;
  auto unit = MakeUnit(c.kind, EAdNetworkType::_ADMOB);
  unit->Load(1, 7, nullptr);
  // The answer comes back through the plug-in's thread and needs frames to arrive, so right after
  // Load the unit is still loading, even in the rows that fail.
  EXPECT_EQ(unit->_eAdUnitStatus(), EAdUnitStatus::_LOADING);
  Frames(FramesOf(1));
  // Called in the failing rows too: their expected ops hold no "show", so showing a unit that has
  // nothing loaded must leave no trace.
  unit->Show(30);
  Frames(FramesOf(6));
  EXPECT_EQ(scheduler.lines, c.scheduler);
  EXPECT_EQ(UnitOps(), c.ops);
  EXPECT_EQ(unit->_eAdUnitStatus(), c.status);
  EXPECT_EQ(unit->_ruleId(), 0);  // outside networks send rule id 0
}

// The first two rows differ only in started, which adds "Show" ahead of "OnShowing". After a
// failure the kinds part ways: the banner is destroyed and ends at _NULL, while the interstitial
// and the reward stay _FAILED. In these rows NoFill shows up as code 3 and NetworkError as code 2.
const OutsideCase kOutside[] = {
    {"BannerShownWhenStarted",
     EAdUnitType::_BANNER,
     LoadAnswer::Fill,
     true,
     {"Show", "OnShowing"},
     {"load", "loaded", "show"},
     EAdUnitStatus::_READY},
    {"BannerIdleWhenNotStarted",
     EAdUnitType::_BANNER,
     LoadAnswer::Fill,
     false,
     {"OnShowing"},
     {"load", "loaded", "show"},
     EAdUnitStatus::_READY},
    {"BannerNoFillLocksCountsAndReloads",
     EAdUnitType::_BANNER,
     LoadAnswer::NoFill,
     true,
     {"OnShowing failed", "RunLoadNextAdUnit"},
     {"load", "failed 3", "lock", "destroy"},
     EAdUnitStatus::_NULL},
    // One status, one lock, one counting, one reload; never the banner's destroy or a _SHOWED.
    {"InterstitialNoFillFailsOnce",
     EAdUnitType::_INTERSTITIAL,
     LoadAnswer::NoFill,
     false,
     {"OnShowing failed", "RunLoadNextAdUnit"},
     {"load", "failed 3", "lock"},
     EAdUnitStatus::_FAILED},
    {"InterstitialShowsClosesAndReportsShowed",
     EAdUnitType::_INTERSTITIAL,
     LoadAnswer::Fill,
     false,
     {"OnShowing", "Destroy"},
     {"load", "loaded", "show", "closed"},
     EAdUnitStatus::_NULL},
    {"RewardEarnedReachesTheCallback",
     EAdUnitType::_REWARD,
     LoadAnswer::Fill,
     false,
     {"OnShowing", "OnRewardFinished true", "RunLoadNextAdUnit"},
     {"load", "loaded", "show", "closed"},
     EAdUnitStatus::_NULL},
    {"RewardNetworkErrorLocksToo",
     EAdUnitType::_REWARD,
     LoadAnswer::NetworkError,
     false,
     {"OnShowing failed", "RunLoadNextAdUnit"},
     {"load", "failed 2", "lock"},
     EAdUnitStatus::_FAILED},
};
// The row's name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(AdUnit, OutsideCallbacks, ::testing::ValuesIn(kOutside),
                         [](const auto& p) { return std::string(p.param.name); });

class AdUnitTest : public test::AdUnitFixture {};

TEST_F(AdUnitTest, ALockHoldsItsPriceThirtySevenSecondsAndNoOther) {
  Loads({LoadAnswer::NoFill, LoadAnswer::Fill});
  ExampleBanner banner(EAdNetworkType::_ADMOB, kIds);
  banner.Load(2, 0, nullptr);
  ASSERT_TRUE(FramesUntil([&] { return banner._eAdUnitStatus() == EAdUnitStatus::_NULL; }));
  // Taken once the failure has been seen, so the two checks below bracket the lock's end: still
  // held at t + 37, gone by t + 38.
  const double t = ThreadTimer::GetClockSeconds();
  EXPECT_EQ(UnitOps(), (Lines{"load", "failed 3", "lock", "destroy"}));

  FramesTo(t + 37);
  EXPECT_TRUE(banner._lock().IsLock(2));
  const size_t pluginLoads = CountLine("call Load");
  banner.Load(2, 0, nullptr);  // refused at once: no plug-in call, no second lock
  EXPECT_EQ(CountLine("call Load"), pluginLoads);
  EXPECT_EQ(UnitOps().back(), "destroy");
  EXPECT_EQ(TraceOf("adunit").back()["op"], "destroy");
  Lines ops = UnitOps();
  // The refusal has its own code, -9999, and no "lock" between the failure and the destroy, so a
  // refused load does not prolong the running lock.
  EXPECT_EQ(Lines(ops.end() - 3, ops.end()), (Lines{"load", "failed -9999", "destroy"}));
  EXPECT_FALSE(banner._lock().IsLock(0));

  FramesTo(t + 38);
  EXPECT_FALSE(banner._lock().IsLock(2));
  // The refused load never reached the plug-in, so the scripted Fill is still there for this one.
  banner.Load(2, 0, nullptr);
  EXPECT_EQ(CountLine("call Load"), pluginLoads + 1);
  EXPECT_TRUE(FramesUntil([&] { return banner._eAdUnitStatus() == EAdUnitStatus::_READY; }));
}

TEST_F(AdUnitTest, AnotherPriceLoadsWhileOneIsLocked) {
  Loads({LoadAnswer::NoFill, LoadAnswer::Fill});
  ExampleBanner banner(EAdNetworkType::_ADMOB, kIds);
  banner.Load(2, 0, nullptr);
  ASSERT_TRUE(FramesUntil([&] { return banner._lock().IsLock(2); }));
  banner.Load(0, 0, nullptr);
  EXPECT_EQ(banner._eAdUnitStatus(), EAdUnitStatus::_LOADING);
  EXPECT_TRUE(FramesUntil([&] { return banner._eAdUnitStatus() == EAdUnitStatus::_READY; }));
  auto loads = TraceOf("plugin");
  std::vector<std::string> ids;
  // Trace lines without a "call" key yield the empty default here and are skipped instead of
  // throwing.
  for (const auto& j : loads)
    if (j.value("call", "") == "Load") ids.push_back(j["adUnitId"]);
  EXPECT_EQ(ids, (std::vector<std::string>{"id-high", "id-low"}));
}

TEST_F(AdUnitTest, AReadyInterstitialRefusesThenFailedOneLoadsDespiteTheLock) {
  Loads({LoadAnswer::NoFill, LoadAnswer::Fill});
  ExampleInterstitial unit(EAdNetworkType::_ADMOB, kIds);
  unit.Load(0, 0, nullptr);
  ASSERT_TRUE(FramesUntil([&] { return unit._eAdUnitStatus() == EAdUnitStatus::_FAILED; }));
  ASSERT_TRUE(unit._lock().IsLock(0));
  unit.Load(0, 0, nullptr);  // failed: proceeds under the lock
  EXPECT_EQ(unit._eAdUnitStatus(), EAdUnitStatus::_LOADING);
  ASSERT_TRUE(FramesUntil([&] { return unit._eAdUnitStatus() == EAdUnitStatus::_READY; }));
  scheduler.lines.clear();
  const size_t pluginLoads = CountLine("call Load");

  // Price 1 has no lock, so the refusal comes from the ad that is already loaded. The unit still
  // turns from _READY to _FAILED, and the scheduler is asked for the next rule.
  unit.Load(1, 0, nullptr);
  EXPECT_EQ(unit._eAdUnitStatus(), EAdUnitStatus::_FAILED);
  EXPECT_EQ(scheduler.lines, (Lines{"OnShowing failed", "RunLoadNextAdUnit"}));
  EXPECT_EQ(CountLine("call Load"), pluginLoads);
  EXPECT_FALSE(unit._lock().IsLock(1));  // a refusal never locks
}

// Own networks through the loader seam: which failures are reported and which lock.
struct OwnCase {
  const char* name;
  EAdUnitType::E kind;
  int32_t code;
  // How many /api/ETLoadFailed requests the backend must get, checked apart from the lock because
  // a failure can cause either one or neither.
  size_t failedEvents;
  bool locked;  // price 0
};
void PrintTo(const OwnCase& c, std::ostream* os) { *os << c.name; }

class OwnFailures : public test::AdUnitFixture, public ::testing::WithParamInterface<OwnCase> {};

TEST_P(OwnFailures, ReportOrLockByKindAndCode) {
  const OwnCase& c = GetParam();
  auto unit = MakeUnit(c.kind, EAdNetworkType::_CROSS_PROMOTION);
  RuleCrossData creative;
  creative.m_tambroAdId = "ad-5";
  loaderAnswers = {c.code, 0};
  unit->Load(0, 12, &creative);
  EXPECT_EQ(unit->_lock().IsLock(0), c.locked);
  Frames(FramesOf(1));
  // With 0 expected events this holds at once, so the second of frames before it and the half
  // second after it are what give an unwanted or duplicate report time to appear.
  ASSERT_TRUE(FramesUntil([&] { return EventsTo("/api/ETLoadFailed") >= c.failedEvents; }));
  Frames(FramesOf(0.5f));
  auto failed = RequestsTo("/api/ETLoadFailed");
  ASSERT_EQ(failed.size(), c.failedEvents);
  if (!failed.empty()) {
    EXPECT_EQ(Field(failed[0], "ErrorType"), std::to_string(c.code));
  }
}

// Code 2 splits the kinds: the banner neither reports nor locks, while the game top locks without
// reporting. Code 3 is reported by both and locks neither.
const OwnCase kOwn[] = {
    {"BannerNetworkErrorIsSilent", EAdUnitType::_BANNER, 2, 0, false},
    {"BannerNoFillIsReported", EAdUnitType::_BANNER, 3, 1, false},
    {"InterstitialLoaderErrorIsReported", EAdUnitType::_INTERSTITIAL, 1010, 1, false},
    {"GameTopNetworkErrorLocks", EAdUnitType::_GAME_TOP, 2, 0, true},
    {"GameTopNoFillIsReported", EAdUnitType::_GAME_TOP, 3, 1, false},
};
INSTANTIATE_TEST_SUITE_P(AdUnit, OwnFailures, ::testing::ValuesIn(kOwn),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(AdUnitTest, OwnNetworkLoadsTheRulesCreativeWithItsRuleId) {
  // The ids are empty because an own network loads the creative of the rule; the loader gets
  // "ad-9" with rule id 44, and the unit keeps both.
  ExampleReward reward(EAdNetworkType::_CROSS_PROMOTION, {});
  RuleCrossData creative;
  creative.m_tambroAdId = "ad-9";
  loaderAnswers = {0};
  reward.Load(1, 44, &creative);
  EXPECT_EQ(loaderCalls, (Lines{"Load ad-9 44"}));
  EXPECT_EQ(reward._eAdUnitStatus(), EAdUnitStatus::_READY);
  EXPECT_EQ(reward._ruleId(), 44);
  EXPECT_EQ(reward._tambroAdId(), "ad-9");
  ASSERT_TRUE(FramesUntil([&] { return EventsTo("/api/ETAdLoaded") == 1; }));
}

TEST_F(AdUnitTest, ARuleWithoutACreativeFailsWithCode100AndNeverReachesTheLoader) {
  ExampleInterstitial unit(EAdNetworkType::_EXCHANGE, {});
  // A null creative is normal for outside networks, but here it ends the load inside the unit,
  // which reports code 100 itself.
  unit.Load(0, 3, nullptr);
  EXPECT_TRUE(loaderCalls.empty());
  EXPECT_EQ(unit._eAdUnitStatus(), EAdUnitStatus::_FAILED);
  EXPECT_EQ(scheduler.lines, (Lines{"OnShowing failed", "RunLoadNextAdUnit"}));
  ASSERT_TRUE(FramesUntil([&] { return EventsTo("/api/ETLoadFailed") == 1; }));
  EXPECT_EQ(Field(RequestsTo("/api/ETLoadFailed")[0], "ErrorType"), "100");
}

TEST_F(AdUnitTest, AGameTopUnderItsLockIsDroppedSilently) {
  ExampleGameTop top(EAdNetworkType::_GAME_OFFERS);
  RuleCrossData creative;
  loaderAnswers = {2};
  top.Load(2, 9, &creative);  // the game top keeps price 0
  ASSERT_TRUE(top._lock().IsLock(0));
  loaderCalls.clear();
  top.Load(0, 9, &creative);
  EXPECT_EQ(top._eAdUnitStatus(), EAdUnitStatus::_FAILED);
  EXPECT_EQ(loaderCalls, (Lines{"Hide", "Destroy"}));
  // The lines were not cleared after the first load, so this also shows that the failure which set
  // the lock told the scheduler nothing.
  EXPECT_TRUE(scheduler.lines.empty());
  Frames(FramesOf(0.5f));
  EXPECT_EQ(EventsTo("/api/ETLoadFailed"), 0u);
}

TEST_F(AdUnitTest, ARewardClosedWithoutItsRewardHandsFalse) {
  ExampleReward reward(EAdNetworkType::_CROSS_PROMOTION, {});
  RuleCrossData creative;
  loaderAnswers = {0};
  reward.Load(0, 1, &creative);
  // The callbacks are called directly, without a show. The first round earns the reward and the
  // second does not, so the "false" at the end proves that the earned state is not carried into
  // the next load.
  reward.OnRewarded();
  reward.OnClosed();
  reward.OnDestroy();
  loaderAnswers = {0};
  reward.Load(0, 1, &creative);
  reward.OnClosed();
  EXPECT_EQ(scheduler.lines, (Lines{"OnRewardFinished true", "RunLoadNextAdUnit", "OnRewardFinished false"}));
}

}  // namespace
