// The install report of the SDK's start-up survives a process killed with
// SIGKILL right after its answer, and is sent again when the kill came before
// the answer.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "sdk/StartUpFixture.h"
#include "support/KilledChild.h"

namespace {

class StartUpInstallTest : public test::StartUpFixture {
 protected:
  // One start of the SDK in a child process on the settings in `data`, stepped until `until` holds
  // (a bound of frames at most) and then killed: no quit and no save of its own.
  void KilledStart(const std::filesystem::path& data, const std::function<bool()>& until) {
    const TambroConfig config = Config(backend().url());
    test::KilledChild([&] {
      eng::HttpClient::Shared().DetachAfterFork();
      eng::Prefs::Open(data);
      auto* engine = new eng::Engine;  // never taken apart: the kill ends it
      TambroConfig::Use(config);
      ConfigureHttp();
      auto* plugin = new desktop::DesktopPlugin(data, desktop::PluginScript{});
      plugin->Attach(*engine);
      contract::PluginRuntime::Install(plugin);
      TambroCenter::Create(nullptr);
      for (int i = 0; i < kNetFrames && !until(); ++i) {
        eng::HttpClient::Shared().AwaitActivity(5);
        engine->Step(kStep);
        plugin->Settle();
      }
    });
  }
  static bool Delivered() { return dbLocal::_this() && !dbLocal::_this()->_firstStart(); }
  static bool StartedAndSettled() {
    return TambroCenter::_center() && TambroCenter::_center()->_isStarted() && inFlight() == 0;
  }
};

struct KillCase {
  const char* what;
  bool answerHeldBack;  // the backend records the install and holds its answer
  size_t installsAfterNextStart;
};

TEST_F(StartUpInstallTest, AnInstallReportIsSentAgainOnlyWhenItsAnswerNeverArrived) {
  const std::vector<KillCase> cases{
      {"killed right after the answer", false, 1},
      {"killed after the backend recorded it, before the answer", true, 2},
  };
  eng::Prefs::Close();  // the children's store only
  for (size_t i = 0; i < cases.size(); ++i) {
    const KillCase& c = cases[i];
    SCOPED_TRACE(c.what);
    const std::filesystem::path installation = dataDir / ("installation" + std::to_string(i));
    backend().ClearRequests();
    if (c.answerHeldBack) backend().SetFault("/api/install", {{"fault", "delay"}, {"seconds", 60}, {"times", 1}});
    KilledStart(installation, c.answerHeldBack
                                  ? std::function<bool()>([] { return !RequestsTo("/api/install").empty(); })
                                  : std::function<bool()>(Delivered));
    std::vector<nlohmann::json> installs = RequestsTo("/api/install");
    ASSERT_EQ(installs.size(), 1u);
    EXPECT_EQ(installs[0]["status"].is_null(), c.answerHeldBack) << installs[0]["status"];
    backend().ClearFaults();

    KilledStart(installation, StartedAndSettled);
    installs = RequestsTo("/api/install");
    EXPECT_EQ(RequestsTo("/api/init").size(), 2u) << "the next start did not happen";
    ASSERT_EQ(installs.size(), c.installsAfterNextStart);
    EXPECT_EQ(installs.back()["status"], 200);
  }
  eng::Prefs::Open(dataDir);
}

TEST_F(StartUpInstallTest, WithoutABackendNothingIsSentAndTheGameIsReached) {
  Launch(Config(""));
  ASSERT_TRUE(FramesUntil([this] { return gameScenes > 0; }, FramesOf(TambroCenter::kStartDeadline)));
  Frames(FramesOf(TambroCenter::kStartDeadline));
  EXPECT_EQ(inFlight(), 0u);
  EXPECT_TRUE(backend().Requests().empty());
  EXPECT_EQ(CountStep("deadline"), 0u) << "an unconfigured backend is answered at once, not waited for";
  EXPECT_EQ(Rules(), (std::vector<std::string>{"Banner defaults", "Interstitial defaults"}));
  for (const auto& report : crashes.reports) EXPECT_NE(report.code, "402") << report;
}

}  // namespace
