#pragma once
// The SDK's whole start-up as a device runs it: build index 0 is the first
// scene with the SDK's preloader, build index 1 stands for the game (its loads
// are counted), the real desktop plug-in answers on its threads (PluginFixture),
// and the backend client talks to the development backend.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneManager.h"
#include "sdk/PluginFixture.h"
#include "sdk/TambroCenter.h"
#include "sdk/TambroPreloader.h"

namespace test {

class StartUpFixture : public PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    SdkSingletons::ResetAll();  // the centre starts every service itself
    eng::Prefs::DeleteAll();    // a fresh installation
    engine->scenes().RegisterScene(0, [] { eng::GameObject::Create("Preloader")->AddComponent<TambroPreloader>(); });
    engine->scenes().RegisterScene(TambroPreloader::kGameScene, [this] { ++gameScenes; });
  }

  // The configuration of a device against `base`: the development account, test ids, banner,
  // interstitial and game top in use, an events id.
  static TambroConfig Config(const std::string& base) {
    TambroConfig config;
    config.facade.m_vivuriDevAccountId = DevBackend::kAccount;
    config.facade.m_vivuriDevToken = DevBackend::kToken;
    config.facade.m_isTesting = true;
    config.facade.m_bannerIsUse = config.facade.m_interstitialIsUse = config.facade.m_gameTopIsUse = true;
    config.facade.m_isAdmob = config.facade.m_isTambroAdvertising = config.facade.m_isCrossPromotion = true;
    config.centre.m_eventsUID = "toothyzoo-test";
    if (!base.empty()) config.backend = Addresses(base);
    config.net.allowHttp = true;
    return config;
  }

  // Uses `config` and the plug-in `script`.
  void Prepare(TambroConfig config, desktop::PluginScript script = {}) {
    TambroConfig::Use(std::move(config));
    ConfigureHttp();
    CreatePlugin(std::move(script));
  }
  // The same, then the first scene.
  void Launch(TambroConfig config, desktop::PluginScript script = {}) {
    Prepare(std::move(config), std::move(script));
    engine->scenes().LoadSceneNow(0);
  }

  // The start-up's steps, in order.
  std::vector<std::string> StartSteps() const {
    std::vector<std::string> out;
    for (const auto& j : TraceOf("sdk"))
      if (j.contains("step")) out.push_back(j["step"].get<std::string>());
    return out;
  }
  size_t CountStep(const std::string& step) const {
    size_t n = 0;
    for (const std::string& s : StartSteps()) n += s == step;
    return n;
  }
  // The rules installed, as "kind source".
  std::vector<std::string> Rules() const {
    std::vector<std::string> out;
    for (const auto& j : TraceOf("rules"))
      out.push_back(j["kind"].get<std::string>() + " " + j["source"].get<std::string>());
    return out;
  }

  int gameScenes = 0;
};

}  // namespace test
