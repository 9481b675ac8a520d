#include <cmath>

#include "engine/LogCapture.h"
#include "sdk/Ads/RuleText.h"
#include "sdk/Ads/Scenario/SchedulerFixture.h"

namespace {

using desktop::LoadAnswer;
using test::Lines;

// What a test does to the interstitial scheduler at a second after its creation.
enum class Act { InstallEmpty, InstallOne, AskNext, DeviceClockBackADay };
struct Step {
  double at;
  Act act;
};

struct FetchCase {
  const char* name;
  std::vector<Step> steps;
  LoadAnswer loads;  // every AdMob load
  double until;      // seconds after creation the run lasts
  Lines fetches;     // "source@second after creation"
  size_t twice;      // the "421" reports of a fetch asked while one waits
};
void PrintTo(const FetchCase& c, std::ostream* os) { *os << c.name; }

class FetchTimers : public test::SchedulerFixture, public ::testing::WithParamInterface<FetchCase> {
 protected:
  void Do(Act act) {
    IScenario& scheduler = *ScenarioInterstitial::mc_this;
    if (act == Act::InstallEmpty) Install(scheduler, {});
    if (act == Act::InstallOne) Install(scheduler, {Rule(EAdNetworkType::_ADMOB, 3)});
    if (act == Act::AskNext) scheduler.RunLoadNextAdUnit();
    if (act == Act::DeviceClockBackADay) nowMs -= 24 * 3600 * 1000;
  }
};

TEST_P(FetchTimers, FollowTheDefaultsAndBackendTimers) {
  const FetchCase& c = GetParam();
  Facade();
  desktop::NetworkScript admob;
  admob.loads = {c.loads};
  Script(admob);
  ScenarioInterstitial::Create();
  const double created = Clock();
  Lines fetches;
  size_t seen = trace.size();
  size_t next = 0;
  while (Clock() - created < c.until) {
    for (; next < c.steps.size() && Clock() - created >= c.steps[next].at; ++next) Do(c.steps[next].act);
    Frame();
    for (; seen < trace.size(); ++seen) {
      nlohmann::json j = nlohmann::json::parse(trace[seen]);
      if (j["ev"] != "fetch" || j["kind"] != "Interstitial") continue;
      fetches.push_back(j["source"].get<std::string>() + "@" + std::to_string(int(std::floor(Clock() - created))));
    }
  }
  EXPECT_EQ(fetches, c.fetches);
  size_t twice = 0;
  for (const auto& r : crashes.reports) twice += r.code == "421";
  EXPECT_EQ(twice, c.twice);
}

const FetchCase kFetch[] = {
    // Created at 1000, dry at 1010: waits for 1035 and then reparses the stored defaults, which fill it.
    {"DryAtTenWaitsForTheDefaultsTimer", {{10, Act::InstallEmpty}}, LoadAnswer::Fill, 120, {"defaults@35"}, 0},
    // Nothing ever fills: the defaults every 34 s, the backend from 55 s on and then every 55 s (first the
    // full init, the store never having parsed one).
    {"NothingFillsDefaultsAndBackendTakeTurns",
     {{10, Act::InstallEmpty}},
     LoadAnswer::NoFill,
     120,
     {"defaults@35", "init@56", "defaults@70", "defaults@105", "backend@112"},
     0},
    // The first delivery brought no list for this kind: it still fetches on its timers.
    {"NoListEverInstalledStillFetches", {}, LoadAnswer::Fill, 60, {"defaults@35"}, 0},
    // Refilled before its retry: the retry would only replace the live queue.
    {"ARefillCancelsTheWaitingFetch", {{10, Act::InstallEmpty}, {20, Act::InstallOne}}, LoadAnswer::Fill, 60, {}, 0},
    // The device's clock set back a day moves no timer.
    {"TheDeviceClockSetBackMovesNoTimer",
     {{5, Act::DeviceClockBackADay}, {10, Act::InstallEmpty}},
     LoadAnswer::Fill,
     60,
     {"defaults@35"},
     0},
    // Asked again while the retry waits: reported once and dropped; still one fetch.
    {"AFetchAskedWhileOneWaitsIsNotDoubled",
     {{10, Act::InstallEmpty}, {11, Act::AskNext}},
     LoadAnswer::Fill,
     60,
     {"defaults@35"},
     1},
};
INSTANTIATE_TEST_SUITE_P(Scenario, FetchTimers, ::testing::ValuesIn(kFetch),
                         [](const auto& p) { return std::string(p.param.name); });

class ScenarioFetchTest : public test::SchedulerFixture {
 protected:
  // The interstitial, each AdMob load answered with `loads`, created and run dry at once; its creation's second.
  double DryInterstitial(LoadAnswer loads) {
    Facade();
    desktop::NetworkScript admob;
    admob.loads = {loads};
    Script(admob);
    ScenarioInterstitial::Create();
    const double created = Clock();
    Install(*ScenarioInterstitial::mc_this, {});
    return created;
  }
  // The sources of the interstitial's installations, in order.
  Lines Installed() const {
    Lines sources;
    for (const auto& j : TraceOf("rules"))
      if (j["kind"] == "Interstitial") sources.push_back(j["source"].get<std::string>());
    return sources;
  }
};

// Every backend fetch is a request that reaches the development backend, and its answer is installed.
TEST_F(ScenarioFetchTest, TheBackendFetchesReachTheBackendAndTheirAnswerIsInstalled) {
  FramesTo(DryInterstitial(LoadAnswer::NoFill), 120);
  EXPECT_EQ(RequestsTo("/api/init").size(), 1u);
  ASSERT_EQ(RequestsTo("/api/gs").size(), 1u);
  EXPECT_EQ(Field(RequestsTo("/api/gs")[0], "ResetQueue"), "1");
  EXPECT_EQ(Field(RequestsTo("/api/gs")[0], "AdTypeId"), "1") << RequestsTo("/api/gs")[0].dump();
  EXPECT_EQ(Installed(), (Lines{"defaults", "backend", "defaults", "defaults", "backend"}));
}

// Run dry, the interstitial reparses the stored defaults: their interstitial rule is installed and loaded,
// and the reparse logs no error.
TEST_F(ScenarioFetchTest, TheDefaultsReparseInstallsTheStoredRuleAndLogsNoError) {
  test::LogCapture errors;
  FramesTo(DryInterstitial(LoadAnswer::Fill), 40);
  EXPECT_EQ(Installed(), Lines{"defaults"});
  const ScenarioInterstitial& scheduler = *ScenarioInterstitial::mc_this;
  EXPECT_EQ(test::RuleTexts(scheduler._listRules()), Lines{"_ADMOB id=0 S=3 P=2 L=-1 V=0"});
  EXPECT_EQ(scheduler._adUnitLoader()._aRule(), scheduler._listRules().at(0));
  EXPECT_EQ(scheduler._adUnitLoader()._eAdUnitStatus(), EAdUnitStatus::_READY);
  EXPECT_TRUE(errors.empty()) << errors.text();
}

}  // namespace
