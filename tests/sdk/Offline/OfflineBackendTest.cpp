// The stand-in's start against the development backend: nothing without a
// backend; the install report survives a process killed with SIGKILL right
// after its answer, and is sent again when the kill came before the answer.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Prefs.h"
#include "sdk/Ads/dbLocal.h"
#include "sdk/Net/NetRequest.h"
#include "sdk/Offline/OfflineBackend.h"
#include "sdk/SdkFixture.h"
#include "sdk/TambroConfig.h"
#include "sdk/VivuriDev.h"
#include "support/DevBackend.h"
#include "support/KilledChild.h"

namespace {

constexpr float kStep = 1.0f / 64;
constexpr int kNetFrames = 4000;  // bound for an answer over loopback, not a timing

test::DevBackend& Backend() { return test::DevBackend::Shared(); }

TambroConfig Config() {
  TambroConfig config;
  config.facade.m_vivuriDevAccountId = test::DevBackend::kAccount;
  config.facade.m_vivuriDevToken = test::DevBackend::kToken;
  config.facade.m_bannerIsUse = true;
  const std::string url = Backend().url();
  config.backend = BackendAddresses{url, url, url, url, url, url + "/evXX"};
  config.net.allowHttp = true;
  return config;
}

// The centre's object with the ads facade, which takes its values from `config`.
eng::GameObject* Centre(const TambroConfig& config) {
  TambroConfig::Use(config);
  eng::GameObject* centre = eng::GameObject::Create("TambroCenter");
  centre->AddComponent<VivuriDev>()->Init();
  return centre;
}

std::vector<nlohmann::json> RequestsTo(const std::string& path) {
  std::vector<nlohmann::json> out;
  for (const auto& r : Backend().Requests())
    if (r["path"] == path) out.push_back(r);
  return out;
}

bool BackendHas(const std::string& path) { return !RequestsTo(path).empty(); }

class OfflineBackendTest : public test::SdkFixture {
 protected:
  void SetUp() override {
    SdkFixture::SetUp();
    Backend().ClearFaults();
    Backend().ClearRequests();
  }
  void TearDown() override {
    Backend().ClearFaults();
    SdkFixture::TearDown();
    TambroConfig::Use(TambroConfig{});
  }
};

// One start of the SDK in a child process on the settings in `dataDir`, stepped
// until `until` holds (a bound of frames at most) and then killed with SIGKILL:
// no quit and no save of its own.
void KilledStart(const std::filesystem::path& dataDir, const std::function<bool()>& until) {
  test::KilledChild([&] {
    eng::HttpClient::Shared().DetachAfterFork();
    eng::Prefs::Open(dataDir);
    auto* engine = new eng::Engine;  // never taken apart: the kill ends it
    OfflineBackend::Start(Centre(Config()), TambroConfig::_this());
    for (int i = 0; i < kNetFrames && !until(); ++i) {
      eng::HttpClient::Shared().AwaitActivity(5);
      engine->Step(kStep);
    }
  });
}

bool Delivered() { return !dbLocal::_this()->_firstStart(); }
bool Settled() { return eng::HttpClient::Shared().inFlight() == 0; }

struct KillCase {
  const char* what;
  bool answerHeldBack;  // the backend records the install and holds its answer
  size_t installsAfterNextStart;
};

TEST_F(OfflineBackendTest, AnInstallReportIsSentAgainOnlyWhenItsAnswerNeverArrived) {
  const std::vector<KillCase> cases{
      {"killed right after the answer", false, 1},
      {"killed after the backend recorded it, before the answer", true, 2},
  };
  eng::Prefs::Close();  // the children's store only
  for (size_t i = 0; i < cases.size(); ++i) {
    const KillCase& c = cases[i];
    SCOPED_TRACE(c.what);
    const std::filesystem::path installation = dataDir / ("installation" + std::to_string(i));
    Backend().ClearRequests();
    if (c.answerHeldBack) Backend().SetFault("/api/install", {{"fault", "delay"}, {"seconds", 60}, {"times", 1}});
    KilledStart(installation, c.answerHeldBack ? std::function<bool()>([] { return BackendHas("/api/install"); })
                                               : std::function<bool()>(Delivered));
    std::vector<nlohmann::json> installs = RequestsTo("/api/install");
    ASSERT_EQ(installs.size(), 1u);
    EXPECT_EQ(installs[0]["status"].is_null(), c.answerHeldBack) << installs[0]["status"];
    Backend().ClearFaults();

    KilledStart(installation, Settled);
    installs = RequestsTo("/api/install");
    EXPECT_EQ(RequestsTo("/api/init").size(), 2u) << "the next start did not happen";
    ASSERT_EQ(installs.size(), c.installsAfterNextStart);
    EXPECT_EQ(installs.back()["status"], 200);
  }
  eng::Prefs::Open(dataDir);
}

TEST_F(OfflineBackendTest, WithoutABackendNothingIsCreatedOrSent) {
  eng::Engine engine;
  TambroConfig config = Config();
  config.backend = BackendAddresses{};
  eng::GameObject* host = Centre(config);
  EXPECT_FALSE(OfflineBackend::Start(host, config));
  EXPECT_EQ(NetRequest::_this(), nullptr);
  EXPECT_EQ(dbLocal::_this(), nullptr);
  EXPECT_EQ(host->GetComponent<OfflineBackend>(), nullptr);
  for (int i = 0; i < 10; ++i) engine.Step(kStep);
  EXPECT_EQ(eng::HttpClient::Shared().inFlight(), 0u);
  EXPECT_TRUE(Backend().Requests().empty());
}

TEST_F(OfflineBackendTest, TheInitListsTheKindsInUse) {
  struct Case {
    bool banner, interstitial, reward, gameTop;
    const char* list;
  };
  eng::Engine engine;
  for (const Case& c : std::vector<Case>{{true, true, true, true, "0,1,2,3"},
                                         {true, true, false, true, "0,1,3"},
                                         {false, false, true, false, "2"},
                                         {false, false, false, false, ""}}) {
    TambroConfig config = Config();
    config.facade.m_bannerIsUse = c.banner;
    config.facade.m_interstitialIsUse = c.interstitial;
    config.facade.m_rewardIsUse = c.reward;
    config.facade.m_gameTopIsUse = c.gameTop;
    Centre(config);
    EXPECT_EQ(OfflineBackend::AdTypeList(*VivuriDev::_thisGet()), c.list);
  }
}

}  // namespace
