#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/Ads/AdsFixture.h"
#include "sdk/Ads/AdsTargets.h"
#include "sdk/Ads/RuleText.h"

namespace test {
namespace {

using Texts = std::vector<std::string>;

// The one rule of an answer's queue for network 0, as RuleText writes it.
const std::string kOwnRule = "_CROSS_PROMOTION id=1 S=5 P=2 L=1 V=0 [cr       00]";

// An init answer with one queue per (kind, network) pair: one rule each, or one creative for network 0.
std::string Answer(const std::vector<std::pair<int, int>>& queues) {
  std::string q;
  for (const auto& [kind, network] : queues)
    q += std::string(q.empty() ? "" : ",") + R"({"A":)" + std::to_string(kind) + R"(,"R":[{"U":1,"A":)" +
         std::to_string(network) + R"(,"L":-1,"S":5,"P":1,"B":[{"Y":"cr"}]}]})";
  return R"({"G":{"SessionPeriod":40,"P":"https://img.example"},"Q":[)" + q + "]}";
}

class OrvexTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    Facade();
    Store();
  }
  Orvex& orvex() { return *Orvex::_this(); }
  // The calls that reached the bridge and the schedulers since the last look.
  Texts Take() {
    Texts out = std::move(log);
    log.clear();
    return out;
  }
};

TEST_F(OrvexTest, OwnNetworksInstallWithinTheSameCall) {
  orvex().OnInit(Answer({{0, 0}, {1, 2}}), EAdUnitType::_SELECT);
  EXPECT_EQ(Take(), (Texts{"AddNetworkInit _CROSS_PROMOTION", "AddNetworkInit _TAMBRO_ADVERTISING", "hook",
                           "Banner.SetScenario 1", "Banner.RunLoadNextAdUnit", "Interstitial.SetScenario 1",
                           "Interstitial.RunLoadNextAdUnit"}));
  EXPECT_TRUE(orvex()._isInitDone());
  EXPECT_EQ(RulesTrace(), (Texts{"Banner 1 backend", "Interstitial 1 backend"}));
}

TEST_F(OrvexTest, AnOutsideNetworkInstallsOnlyAfterItsAnswer) {
  orvex().OnInit(Answer({{0, 3}, {2, 0}}), EAdUnitType::_SELECT);
  EXPECT_EQ(Take(), (Texts{"AddNetworkInit _CROSS_PROMOTION", "AddNetworkInit _ADMOB"}));
  ASSERT_NE(orvex().Waiting(EAdUnitType::_BANNER), nullptr);
  EXPECT_EQ(hookCalls, 0);

  orvex().OnAddNetworkInit(EAdNetworkType::_ADMOB, false);
  EXPECT_EQ(Take(), (Texts{"hook", "Banner.SetScenario 1", "Banner.RunLoadNextAdUnit", "Reward.SetScenario 1",
                           "Reward.RunLoadNextAdUnit"}));
  // A rejected network's rules stay; loading them fails the ordinary way.
  EXPECT_EQ(RuleText(*schedulers[0]->rules[0]), "_ADMOB id=1 S=5 P=1 L=-1 V=0");
  EXPECT_EQ(orvex().NetworkStatus(EAdNetworkType::_ADMOB)->_eAdNetworkInitStatus(), EAdNetworkInitStatus::_REJECTED);
}

TEST_F(OrvexTest, ANetworkThatNeverAnswersHoldsBackEveryKindParsedWithIt) {
  orvex().OnInit(Answer({{0, 4}, {1, 0}}), EAdUnitType::_SELECT);
  orvex().OnAddNetworkInit(EAdNetworkType::_ADMOB, true);  // not the one asked
  EXPECT_EQ(hookCalls, 0);
  EXPECT_NE(orvex().Waiting(EAdUnitType::_BANNER), nullptr);
  EXPECT_NE(orvex().Waiting(EAdUnitType::_INTERSTITIAL), nullptr);
  EXPECT_TRUE(RulesTrace().empty());
}

// Mend: a later parse waits for a network already asked instead of asking again, and its answer installs
// the kinds of both parses.
TEST_F(OrvexTest, ASecondParseAsksEachNetworkOnceAndTheAnswerInstallsBoth) {
  orvex().OnInit(Answer({{1, 7}}), EAdUnitType::_SELECT);
  orvex().OnInit(Answer({{0, 7}}), EAdUnitType::_BANNER);
  EXPECT_EQ(Take(), (Texts{"AddNetworkInit _APPLOVIN"}));
  orvex().OnAddNetworkInit(EAdNetworkType::_APPLOVIN, true);
  EXPECT_EQ(Take(), (Texts{"hook", "Banner.SetScenario 1", "Banner.RunLoadNextAdUnit", "Interstitial.SetScenario 1",
                           "Interstitial.RunLoadNextAdUnit"}));
  orvex().OnAddNetworkInit(EAdNetworkType::_APPLOVIN, true);  // a doubled answer
  EXPECT_TRUE(Take().empty());
}

TEST_F(OrvexTest, TheHookRunsOnceAndTheInstallationWaitsForItsContinuation) {
  holdHook = true;
  orvex().OnInit(Answer({{0, 0}}), EAdUnitType::_SELECT);
  EXPECT_EQ(Take(), (Texts{"AddNetworkInit _CROSS_PROMOTION", "hook"}));
  ASSERT_TRUE(heldContinuation);
  heldContinuation();
  EXPECT_EQ(Take(), (Texts{"Banner.SetScenario 1", "Banner.RunLoadNextAdUnit"}));

  orvex().OnScenarioGet(Answer({{0, 3}, {3, 9}}), EAdUnitType::_SELECT, false);
  EXPECT_EQ(hookCalls, 1);
  // Scenario refreshes do not initialise networks: AdMob's rules install at once.
  EXPECT_EQ(Take(), (Texts{"Banner.SetScenario 1", "Banner.RunLoadNextAdUnit", "gametop.SetScenario 1",
                           "gametop.RunLoadNextAdUnit"}));
}

// Mend: an installation asked for while the centre is still finishing its start-up (no schedulers yet)
// waits for the hook's continuation instead of reaching no scheduler.
TEST_F(OrvexTest, InstallationsDuringTheFirstDeliveryWaitForItsContinuation) {
  holdHook = true;
  orvex().OnInit(Answer({{0, 0}}), EAdUnitType::_BANNER);
  orvex().OnScenarioGet(Answer({{1, 3}, {3, 9}}), EAdUnitType::_SELECT, false);
  EXPECT_EQ(Take(), (Texts{"AddNetworkInit _CROSS_PROMOTION", "hook"}));
  heldContinuation();
  EXPECT_EQ(Take(), (Texts{"Banner.SetScenario 1", "Banner.RunLoadNextAdUnit", "Interstitial.SetScenario 1",
                           "Interstitial.RunLoadNextAdUnit", "gametop.SetScenario 1", "gametop.RunLoadNextAdUnit"}));
  heldContinuation();  // called again by mistake: nothing more
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(hookCalls, 1);
}

TEST_F(OrvexTest, AReadableAnswerWithoutQueuesStillCompletesTheFirstDelivery) {
  orvex().OnInit(R"({"Q":[]})", EAdUnitType::_SELECT);
  EXPECT_EQ(Take(), (Texts{"hook"}));
  EXPECT_TRUE(RulesTrace().empty());
}

TEST_F(OrvexTest, AnUnreachableBackendInstallsTheStoredDefaults) {
  orvex().OnInit("", EAdUnitType::_SELECT);
  EXPECT_EQ(Take(), (Texts{"AddNetworkInit _ADMOB"}));
  ExpectOneError("TOrvex_Scenario.ParseScenario : _SELECT 402", "invalid JSON");
  EXPECT_TRUE(crashes.reports[0].message.ends_with(" :: _json.count = 0")) << crashes.reports[0].message;
  EXPECT_FALSE(orvex()._isInitDone());
  orvex().OnAddNetworkInit(EAdNetworkType::_ADMOB, true);
  EXPECT_EQ(RulesTrace(), (Texts{"Banner 1 defaults", "Interstitial 1 defaults", "Reward 1 defaults"}));
  EXPECT_EQ(RuleTexts(schedulers[0]->rules), Texts{"_ADMOB id=0 S=38 P=2 L=-1 V=0"});
  EXPECT_EQ(RuleTexts(schedulers[1]->rules), Texts{"_ADMOB id=0 S=3 P=2 L=-1 V=0"});
  EXPECT_EQ(RuleTexts(schedulers[2]->rules), Texts{"_ADMOB id=0 S=30 P=2 L=-1 V=0"});
}

TEST_F(OrvexTest, TheMirrorsAnswerIsTracedAsSuch) {
  orvex().OnInit(Answer({{0, 0}}), EAdUnitType::_SELECT, Orvex::Source::Mirror);
  EXPECT_EQ(RulesTrace(), Texts{"Banner 1 mirror"});
}

TEST_F(OrvexTest, ANewerListOfAKindReplacesTheOneWaitingAndInstallsOnce) {
  orvex().OnInit(Answer({{0, 3}}), EAdUnitType::_SELECT);
  // The second banner queue of one answer does not count: its network is not asked.
  orvex().ParseScenarioNew(EAdUnitType::_BANNER, Answer({{0, 0}, {0, 5}}), false, true);
  ASSERT_NE(orvex().Waiting(EAdUnitType::_BANNER), nullptr);
  EXPECT_EQ(RuleTexts(*orvex().Waiting(EAdUnitType::_BANNER)), Texts{kOwnRule});
  EXPECT_EQ(orvex().NetworkStatus(EAdNetworkType::_FACEBOOK), nullptr);
  EXPECT_EQ(Take(), (Texts{"AddNetworkInit _ADMOB", "AddNetworkInit _CROSS_PROMOTION"}));

  orvex().OnAddNetworkInit(EAdNetworkType::_ADMOB, true);
  EXPECT_EQ(Take(), (Texts{"hook", "Banner.SetScenario 1", "Banner.RunLoadNextAdUnit"}));
  EXPECT_EQ(RuleTexts(schedulers[0]->rules), Texts{kOwnRule});
  EXPECT_EQ(RulesTrace(), Texts{"Banner 1 backend"});
}

// The backend's answer landing while the deadline's stored defaults wait for AdMob: each kind installs its
// newest list once, and the trace names where that list came from.
TEST_F(OrvexTest, ABackendAnswerAfterTheDeadlinesDefaultsIsWhatInstalls) {
  orvex().OnInit("", EAdUnitType::_SELECT, Orvex::Source::Unanswered);
  orvex().OnInit(Answer({{0, 3}, {1, 0}}), EAdUnitType::_SELECT, Orvex::Source::Mirror);
  EXPECT_EQ(Take(), (Texts{"AddNetworkInit _ADMOB", "AddNetworkInit _CROSS_PROMOTION"}));
  EXPECT_EQ(hookCalls, 0);

  orvex().OnAddNetworkInit(EAdNetworkType::_ADMOB, true);
  EXPECT_EQ(Take(), (Texts{"hook", "Banner.SetScenario 1", "Banner.RunLoadNextAdUnit", "Interstitial.SetScenario 1",
                           "Interstitial.RunLoadNextAdUnit", "Reward.SetScenario 1", "Reward.RunLoadNextAdUnit"}));
  // The reward had no newer list: its defaults are still the newest it has.
  EXPECT_EQ(RulesTrace(), (Texts{"Banner 1 mirror", "Interstitial 1 mirror", "Reward 1 defaults"}));
  EXPECT_EQ(RuleTexts(schedulers[0]->rules), Texts{"_ADMOB id=1 S=5 P=1 L=-1 V=0"});
  orvex().OnAddNetworkInit(EAdNetworkType::_ADMOB, true);  // a doubled answer installs nothing again
  EXPECT_TRUE(Take().empty());
}

// A newer answer while the centre still finishes its start-up replaces what the continuation installs.
TEST_F(OrvexTest, ANewerAnswerDuringTheFirstDeliveryIsWhatItsContinuationInstalls) {
  holdHook = true;
  orvex().OnInit("", EAdUnitType::_SELECT, Orvex::Source::Unanswered);
  orvex().OnAddNetworkInit(EAdNetworkType::_ADMOB, true);
  EXPECT_EQ(Take(), (Texts{"AddNetworkInit _ADMOB", "hook"}));
  orvex().OnInit(Answer({{0, 3}}), EAdUnitType::_SELECT);
  heldContinuation();
  EXPECT_EQ(Take(), (Texts{"Banner.SetScenario 1", "Banner.RunLoadNextAdUnit", "Interstitial.SetScenario 1",
                           "Interstitial.RunLoadNextAdUnit", "Reward.SetScenario 1", "Reward.RunLoadNextAdUnit"}));
  EXPECT_EQ(RulesTrace(), (Texts{"Banner 1 backend", "Interstitial 1 defaults", "Reward 1 defaults"}));
  EXPECT_EQ(RuleTexts(schedulers[0]->rules), Texts{"_ADMOB id=1 S=5 P=1 L=-1 V=0"});
}

// A defaults reparse for the banner may leave the other kinds' defaults waiting; a later answer for one of
// them, refresh or init, is installed and not those stale defaults.
TEST_F(OrvexTest, DefaultsLeftByAnotherKindsReparseGiveWayToANewerList) {
  for (bool withNetworks : {false, true}) {
    SCOPED_TRACE(withNetworks ? "init answer" : "scenario refresh");
    orvex().OnScenarioGet("", EAdUnitType::_BANNER, true);
    EXPECT_EQ(RuleTexts(schedulers[0]->rules), Texts{"_ADMOB id=0 S=38 P=2 L=-1 V=0"});
    trace.clear();
    orvex().ParseScenarioNew(EAdUnitType::_INTERSTITIAL, Answer({{1, 3}}), false, withNetworks);
    if (withNetworks) orvex().OnAddNetworkInit(EAdNetworkType::_ADMOB, true);
    EXPECT_EQ(RulesTrace(), Texts{"Interstitial 1 backend"});
    EXPECT_EQ(RuleTexts(schedulers[1]->rules), Texts{"_ADMOB id=1 S=5 P=1 L=-1 V=0"});
    EXPECT_EQ(orvex().Waiting(EAdUnitType::_INTERSTITIAL), nullptr);
  }
}

TEST_F(OrvexTest, SelectInstallsBannerInterstitialRewardGameTopInThisOrder) {
  orvex().OnScenarioGet(Answer({{3, 9}, {2, 5}, {1, 8}, {0, 6}}), EAdUnitType::_SELECT, false);
  EXPECT_EQ(Take(), (Texts{"hook", "Banner.SetScenario 1", "Banner.RunLoadNextAdUnit", "Interstitial.SetScenario 1",
                           "Interstitial.RunLoadNextAdUnit", "Reward.SetScenario 1", "Reward.RunLoadNextAdUnit",
                           "gametop.SetScenario 1", "gametop.RunLoadNextAdUnit"}));
}

TEST_F(OrvexTest, SelectWithTheRewardOffInstallsNoReward) {
  VivuriDevSettings settings = AllOn();
  settings.m_rewardIsUse = false;
  Facade(settings);
  orvex().OnScenarioGet(Answer({{2, 3}, {3, 9}, {1, 8}, {0, 6}}), EAdUnitType::_SELECT, false);
  EXPECT_EQ(Take(), (Texts{"hook", "Banner.SetScenario 1", "Banner.RunLoadNextAdUnit", "Interstitial.SetScenario 1",
                           "Interstitial.RunLoadNextAdUnit", "gametop.SetScenario 1", "gametop.RunLoadNextAdUnit"}));
  orvex().OnInit("", EAdUnitType::_SELECT);  // the stored defaults, without the reward's
  orvex().OnAddNetworkInit(EAdNetworkType::_ADMOB, true);
  EXPECT_EQ(RulesTrace(), (Texts{"Banner 1 backend", "Interstitial 1 backend", "gametop 1 backend", "Banner 1 defaults",
                                 "Interstitial 1 defaults"}));
}

TEST_F(OrvexTest, OneKindInstallsOnlyItselfAndTheOthersWait) {
  orvex().OnScenarioGet(Answer({{0, 5}, {1, 8}}), EAdUnitType::_INTERSTITIAL, false);
  EXPECT_EQ(Take(), (Texts{"hook", "Interstitial.SetScenario 1", "Interstitial.RunLoadNextAdUnit"}));
  EXPECT_NE(orvex().Waiting(EAdUnitType::_BANNER), nullptr);
}

TEST_F(OrvexTest, WithoutABridgeNetworksAreRejectedAtOnceAndTheRulesInstall) {
  IAdsBridge::mi_this = nullptr;
  orvex().OnInit(Answer({{0, 3}}), EAdUnitType::_SELECT);
  EXPECT_EQ(Take(), (Texts{"hook", "Banner.SetScenario 1", "Banner.RunLoadNextAdUnit"}));
  EXPECT_EQ(orvex().NetworkStatus(EAdNetworkType::_ADMOB)->_eAdNetworkInitStatus(), EAdNetworkInitStatus::_REJECTED);
}

TEST_F(OrvexTest, TheInitAnswerIsAppliedAndTheStoredServersAndPeriodHandedOn) {
  Texts targets;
  AdsTargets::SetUrlDomins(
      [&](const std::string& image, const std::string& video) { targets.push_back("domins " + image + " " + video); });
  AdsTargets::SetSessionPeriod([&](int32_t s) { targets.push_back("period " + std::to_string(s)); });
  orvex().OnInit(Answer({}), EAdUnitType::_SELECT);
  EXPECT_EQ(targets, (Texts{"domins https://img.example ", "period 40"}));
  EXPECT_TRUE(orvex()._isInitDone());
  orvex().OnInit("", EAdUnitType::_BANNER);  // an empty answer leaves the flag as it was
  EXPECT_TRUE(orvex()._isInitDone());
  orvex().OnInit("[]", EAdUnitType::_BANNER);
  EXPECT_FALSE(orvex()._isInitDone());
}

TEST_F(OrvexTest, ASecondCreateKeepsTheFirstStoreAndHook) {
  Orvex* first = Orvex::_this();
  bool secondHook = false;
  Orvex::Create([&](DL_OnDone) { secondHook = true; });
  EXPECT_EQ(Orvex::_this(), first);
  orvex().OnInit("{}", EAdUnitType::_SELECT);
  EXPECT_FALSE(secondHook);
  EXPECT_EQ(hookCalls, 1);
}

TEST_F(OrvexTest, RewardAnswers) {
  orvex().OnRewardData("", {});
  ExpectOneError("Orvex.OnRewardData 403", "_json.Length = 0");
  orvex().OnRewardData(R"({"D":-1,"S":1,"N":0})", {});
  EXPECT_TRUE(dbLocal::_this()->_isRewardAvailable());
  orvex().OnRewardData(R"({"D":1,"S":1,"N":0})", {});
  EXPECT_FALSE(dbLocal::_this()->_isRewardAvailable());
}

}  // namespace
}  // namespace test
