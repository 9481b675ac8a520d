// The whole start-up against real peers: the development backend answering,
// refusing connections, holding them without an answer, answering only through
// its mirror; the desktop plug-in answering late, never, or with an empty
// client id. Each start reaches the game's scene once, the centre says it has
// started once, and the trace shows where the rules came from.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "sdk/Bridge/TSDK.h"
#include "sdk/StartUpFixture.h"

namespace {

struct Fault {
  const char* path;
  nlohmann::json fault;
};

struct StartCase {
  const char* name;
  bool refusing;                     // the backend's port takes no connections
  std::vector<Fault> faults;         // the development backend's knobs
  desktop::CallKnob clientId;        // the plug-in's client id answer
  bool admobSilent;                  // the plug-in never answers AdMob's initialisation
  const char* deadlineStep;          // the start-up's deadline step, or "" when the deadline passes unused
  std::vector<std::string> sources;  // where the rules came from, in order
  float seconds;                     // game time to run: past every late answer
  double networkInit = 0.1;          // game time the plug-in takes to answer a network's initialisation
};

std::ostream& operator<<(std::ostream& o, const StartCase& c) { return o << c.name; }

desktop::CallKnob Knob(double delay, bool never = false, bool empty = false) {
  desktop::CallKnob k;
  k.delay = delay;
  k.never = never;
  k.empty = empty;
  return k;
}

constexpr float kFadeSeconds = 1.5f;  // the SDK fader's way to black, with room
const nlohmann::json kHold = {{"fault", "delay"}, {"seconds", 120}};
const nlohmann::json kRefuse = {{"fault", "status"}, {"status", 503}};

const std::vector<StartCase> kCases{
    {"BackendUp", false, {}, Knob(0.1), false, "", {"backend"}, 6},
    {"BackendRefusing", true, {}, Knob(0.1), false, "", {"defaults"}, 6},
    {"BackendBlackHoled", false, {{"*", kHold}}, Knob(0.1), false, "deadline", {"defaults"}, 6},
    {"MirrorOnly", false, {{"/api/init", kRefuse}}, Knob(0.1), false, "", {"mirror"}, 6},
    // The client id's watchdog (10 s) lets the start go on; the backend's rules replace the defaults.
    {"PluginSilent", false, {}, Knob(0.1, true), false, "deadline", {"defaults", "backend"}, TSDK::kClientIdWait + 3},
    {"PluginLate", false, {}, Knob(5), false, "deadline", {"defaults", "backend"}, 8},
    {"EmptyClientId", false, {}, Knob(0.1, false, true), false, "", {"backend"}, 6},
    // The rules wait for AdMob's watchdog (10 s); the game does not.
    {"NetworkSilent", false, {}, Knob(0.1), true, "deadlineStart", {"backend"}, TSDK::kNetworkInitWait + 3},
    // The backend answers in the frames after the deadline's defaults, while those still wait for AdMob:
    // its rules are what the child gets, not the defaults until the next refresh.
    {"BackendJustAfterTheDeadline",
     false,
     {},
     Knob(TambroCenter::kStartDeadline + 0.05),
     false,
     "deadline",
     {"backend"},
     8,
     0.5},
};

class StartUpTest : public test::StartUpFixture, public ::testing::WithParamInterface<StartCase> {
 protected:
  // The distinct sources of the installed rules, in the order they first came.
  std::vector<std::string> Sources() const {
    std::vector<std::string> out;
    for (const std::string& rule : Rules()) {
      std::string source = rule.substr(rule.rfind(' ') + 1);
      if (out.empty() || out.back() != source) out.push_back(source);
    }
    return out;
  }
};

TEST_P(StartUpTest, ReachesTheGameOnceAndTellsWhereTheRulesCameFrom) {
  const StartCase& c = GetParam();
  for (const Fault& f : c.faults) backend().SetFault(f.path, f.fault);
  desktop::PluginScript script;
  script.calls["GetClientID"] = c.clientId;
  script.calls["AddNetworkInit"] = Knob(c.networkInit);
  if (c.admobSilent) script.networks["_ADMOB"].init = desktop::InitAnswer::Never;
  Launch(Config(c.refusing ? "http://127.0.0.1:1" : backend().url()), script);
  // A held request must outlast the deadline whatever the machine's speed: only game time ends it.
  if (!c.faults.empty()) ConfigureHttp(300);

  int reachedAt = -1;
  for (int frame = 0; frame < FramesOf(c.seconds); ++frame) {
    Frame();
    if (reachedAt < 0 && gameScenes > 0) reachedAt = frame;
  }
  ASSERT_GE(reachedAt, 0) << ::testing::PrintToString(StartSteps());
  // The child waits at most the deadline, the networks' grace and the fader's fade to black.
  EXPECT_LT(reachedAt, FramesOf(TambroCenter::kStartDeadline + TambroCenter::kNetworkGrace + kFadeSeconds));
  for (const char* step : {"deadline", "deadlineStart"})
    EXPECT_EQ(CountStep(step), std::string(step) == c.deadlineStep ? 1u : 0u) << ::testing::PrintToString(StartSteps());
  // Answers after the start change nothing of the start itself.
  EXPECT_EQ(gameScenes, 1);
  EXPECT_EQ(CountStep("started"), 1u);
  EXPECT_EQ(Sources(), c.sources) << ::testing::PrintToString(Rules());
  for (const auto& report : crashes.reports) EXPECT_NE(report.code, "402") << report;
}

INSTANTIATE_TEST_SUITE_P(Starts, StartUpTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StartCase>& one) { return one.param.name; });

}  // namespace
