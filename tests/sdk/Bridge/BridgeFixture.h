#pragma once
// The bridge between the real desktop plug-in and the development backend: the
// backend client's fixture, a main-thread queue, and the plug-in on the
// engine's clock (PluginFixture).

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/Bridge/TSDK.h"
#include "sdk/PluginFixture.h"

namespace test {

class BridgeFixture : public PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    // A device that has never had a client id.
    SdkSingletons::ResetAll();
    eng::Prefs::DeleteAll();
    dbLocal::Create();
    DevInfo::Create("com.toothyzoo.test", EStoreType::_GOOGLE_PLAY);
    CreateClient(Account(EContentRating::_CHILDREN));
    CrashReports::SetReporter(&crashes);  // read here; their delivery is the backend client's own test
    eng::GameObject::Create("UMTD")->AddComponent<UMTD>();
    CreatePlugin();
    UseFacade([](VivuriDevSettings&) {});
  }

  // The facade's settings for this test: all kinds used, Google Play, as `change` leaves them.
  template <class F>
  static void UseFacade(F change) {
    TambroConfig config;
    config.facade.m_bannerIsUse = config.facade.m_interstitialIsUse = true;
    config.facade.m_rewardIsUse = config.facade.m_gameTopIsUse = true;
    change(config.facade);
    TambroConfig::Use(config);
    ConfigureHttp();  // the configuration set the client's options too
  }

  // A bridge whose targets write down what reaches them.
  void CreateBridge() {
    TSDK::Targets t;
    t.onInit = [this](const std::string& json, EAdUnitType::E kind) {
      inits.push_back(std::to_string(int(kind)) + ":" + json);
    };
    t.onAddNetworkInit = [this](EAdNetworkType::E n, bool permission) {
      networks.push_back(EAdNetworkType::ToString(EAdNetworkType::GetName(n)) + (permission ? " granted" : " refused"));
    };
    t.onChangeOrientation = [this](int32_t code) { orientations.push_back(code); };
    TSDK::Create(std::move(t));
  }
  TSDK& bridge() { return *TSDK::mc_this; }

  // The "plugin" trace lines, as "call NAME" or "callback NAME thread".
  std::vector<std::string> PluginLines() const {
    std::vector<std::string> out;
    for (const auto& j : TraceOf("plugin")) {
      if (j.contains("call")) out.push_back("call " + j["call"].get<std::string>());
      if (j.contains("callback"))
        out.push_back("callback " + j["callback"].get<std::string>() + " " + j["thread"].get<std::string>());
    }
    return out;
  }
  size_t CountLine(const std::string& line) const {
    auto lines = PluginLines();
    return size_t(std::count(lines.begin(), lines.end(), line));
  }

  std::vector<std::string> inits;
  std::vector<std::string> networks;
  std::vector<int32_t> orientations;
};

}  // namespace test
