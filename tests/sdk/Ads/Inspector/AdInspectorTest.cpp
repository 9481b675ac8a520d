#include <fstream>
#include <set>

#include "engine/LogCapture.h"
#include "sdk/Ads/Inspector/AdInspector.h"
#include "sdk/Ads/Scenario/SchedulerFixture.h"

namespace {

using desktop::LoadAnswer;
using desktop::NetworkScript;
using Json = AdInspector::Json;

class AdInspectorTest : public test::SchedulerFixture {
 protected:
  using Events_ = std::vector<nlohmann::json>;  // members compared by name, not by order
  // The trace's "ad" lines of `kind` as the inspector keeps them: the last kEventsKept, without "ev".
  Events_ TracedEvents(const std::string& kind) const {
    Events_ out;
    for (nlohmann::json event : TraceOf("ad")) {
      if (event["kind"] != kind) continue;
      event.erase("ev");
      out.push_back(event);
    }
    if (out.size() > AdInspector::kEventsKept) out.erase(out.begin(), out.end() - AdInspector::kEventsKept);
    return out;
  }
  static Events_ Events(const Json& kind) { return nlohmann::json::parse(kind["events"].dump()).get<Events_>(); }
  // The trace's shows of a rule: "ad" lines of op "show" that no callback carried.
  size_t TracedShows(const std::string& kind, int32_t rule) const {
    size_t n = 0;
    for (const auto& line : TraceOf("ad"))
      if (line["kind"] == kind && line["op"] == "show" && !line.contains("callback") && line.value("rule", -2) == rule)
        ++n;
    return n;
  }
  std::set<std::string> TracedUnitNetworks(const std::string& kindEnumerator) const {
    std::set<std::string> out;
    for (const auto& line : TraceOf("adunit"))
      if (line["kind"] == kindEnumerator) out.insert(line["network"].get<std::string>());
    return out;
  }
  bool TracedFailure(const std::string& kindEnumerator, int code) const {
    for (const auto& line : TraceOf("adunit"))
      if (line["kind"] == kindEnumerator && line["op"] == "failed" && line["code"] == code) return true;
    return false;
  }
};

// A failed load at price 2 locks it and drops its rule; the next rule, at price 0, fills and shows; a request
// while it shows and one inside the gap are answered as too soon. The record reads as the trace does.
TEST_F(AdInspectorTest, ItsRecordOfAnInterstitialRunReadsAsTheTrace) {
  AdInspector::Enable();
  VivuriDev& facade = Facade();
  NetworkScript network;
  network.loads = {LoadAnswer::NoFill, LoadAnswer::Fill, LoadAnswer::Fill};
  network.showSeconds = 2;
  Script(network);
  ScenarioInterstitial::Create();
  std::shared_ptr<ARule> cheap = Rule(EAdNetworkType::_ADMOB, 3, 5, 8);
  cheap->m_adUnitPrice = 0;
  Install(*ScenarioInterstitial::mc_this, {Rule(EAdNetworkType::_ADMOB, 3, 2, 7), cheap});
  ASSERT_TRUE(FramesUntil([] { return ScenarioInterstitial::mc_this->IsReady() == EAdUnitStatus::_READY; }));

  test::GameAnswers first, during, after;
  facade.InterstitialShow(first.Before(), first.Closed());
  Frames(FramesOf(0.5f));
  facade.InterstitialShow(during.Before(), during.Closed());
  ASSERT_TRUE(FramesUntil([&first] { return first.lines.size() == 3; }));
  facade.InterstitialShow(after.Before(), after.Closed());
  Frames(FramesOf(0.5f));

  const Json kind = AdInspector::Snapshot()["kinds"]["Interstitial"];
  EXPECT_TRUE(kind["scheduler"].get<bool>());
  EXPECT_EQ(Events(kind), TracedEvents("Interstitial"));
  EXPECT_EQ(Events(kind).size(), 9u) << kind.dump();  // three requests, one show with its answers, two too soon
  // The used-up rule is gone; the one that showed counts its showing, as often as the trace shows it.
  ASSERT_EQ(kind["rules"].size(), 1u) << kind.dump();
  EXPECT_EQ(kind["rules"][0]["rule"], 8);
  EXPECT_EQ(kind["rules"][0]["limit"], 5);
  EXPECT_EQ(kind["rules"][0]["count"].get<size_t>(), TracedShows("Interstitial", 8));
  EXPECT_EQ(TracedShows("Interstitial", 8), 1u);
  // One unit, the network the trace names; price 2 rests after its traced no-fill, the others are free.
  ASSERT_EQ(kind["units"].size(), 1u);
  EXPECT_EQ(std::set<std::string>{kind["units"][0]["network"].get<std::string>()}, TracedUnitNetworks("_INTERSTITIAL"));
  EXPECT_TRUE(TracedFailure("_INTERSTITIAL", 3));
  EXPECT_EQ(kind["units"][0]["locks"], Json::parse("[false, false, true]"));
  EXPECT_EQ(kind["units"][0]["status"], EAdUnitStatus::GetString(ScenarioInterstitial::mc_this->IsReady()));
  // The kinds without a scheduler say so, and nothing was asked of them.
  for (const char* other : {"Banner", "Reward", "gametop"}) {
    const Json k = AdInspector::Snapshot()["kinds"][other];
    EXPECT_FALSE(k["scheduler"].get<bool>()) << other;
    EXPECT_EQ(Events(k), TracedEvents(other)) << other;
  }
}

// The record keeps the newest events of each kind, as many as it keeps, in the trace's order.
TEST_F(AdInspectorTest, KeepsTheNewestEventsOfEachKindInOrder) {
  AdInspector::Enable();
  VivuriDev& facade = Facade([](VivuriDevSettings& s) { s.m_isKidsMode = true; });
  ScenarioInterstitial::Create();
  test::GameAnswers game;
  for (int i = 0; i < 12; ++i) {
    facade.InterstitialShow(game.Before(), game.Closed());
    Frame();
  }
  facade.GameTopShow(game.Before(), game.Finish());
  Frames(2);

  const Json kinds = AdInspector::Snapshot()["kinds"];
  const auto kept = Events(kinds["Interstitial"]);
  ASSERT_EQ(kept.size(), AdInspector::kEventsKept);
  EXPECT_EQ(kept, TracedEvents("Interstitial"));
  EXPECT_EQ(kept.back()["status"], "_KIDS_MODE");
  EXPECT_EQ(Events(kinds["gametop"]), TracedEvents("gametop"));
  EXPECT_FALSE(Events(kinds["gametop"]).empty());
}

// Before Enable, and so on a configuration without the inspector, nothing is kept.
TEST_F(AdInspectorTest, RecordsNothingUntilEnabled) {
  VivuriDev& facade = Facade([](VivuriDevSettings& s) { s.m_interstitialIsUse = false; });
  test::GameAnswers game;
  facade.InterstitialShow(game.Before(), game.Closed());
  Frames(2);
  ASSERT_FALSE(TracedEvents("Interstitial").empty());
  EXPECT_TRUE(Events(AdInspector::Snapshot()["kinds"]["Interstitial"]).empty());
}

// The dump is the snapshot; a folder that cannot take it is an error line and a false, nothing else.
TEST_F(AdInspectorTest, TheDumpIsTheSnapshotAndAnUnwritablePathIsReported) {
  AdInspector::Enable();
  VivuriDev& facade = Facade([](VivuriDevSettings& s) { s.m_interstitialIsUse = false; });
  test::GameAnswers game;
  facade.InterstitialShow(game.Before(), game.Closed());
  Frames(2);
  const std::string path = (dataDir / "dump.json").string();
  ASSERT_TRUE(AdInspector::WriteDump(path));
  std::ifstream in(path);
  EXPECT_EQ(Json::parse(in), AdInspector::Snapshot());
  test::LogCapture errors;
  EXPECT_FALSE(AdInspector::WriteDump((dataDir / "no-such-folder" / "dump.json").string()));
  EXPECT_NE(errors.text().find("ad inspector: cannot write the dump to "), std::string::npos) << errors.text();
}

}  // namespace
