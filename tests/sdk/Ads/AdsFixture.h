#pragma once
// Ad mediation without the plug-in or the backend: a real ads facade built from
// a configuration the test chooses, the local store with its first-run
// defaults, the rules store, and doubles of the host bridge and of the four
// schedulers that record what reaches them.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/automation/EventTrace.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "sdk/Ads/IAdsBridge.h"
#include "sdk/Ads/Orvex.h"
#include "sdk/Ads/Scenario/IScenario.h"
#include "sdk/Ads/dbLocal.h"
#include "sdk/SdkFixture.h"
#include "sdk/TambroConfig.h"
#include "sdk/VivuriDev.h"

namespace test {

// What reached the doubles, in order: "Banner.SetScenario 3", "AddNetworkInit _ADMOB", ...
using CallLog = std::vector<std::string>;

class SchedulerDouble : public IScenarioBanner,
                        public IScenarioInterstitial,
                        public IScenarioReward,
                        public IScenarioGameTop {
 public:
  SchedulerDouble(std::string kind, CallLog& log) : kind_(std::move(kind)), log_(log) {}
  RuleList rules;

  void SetScenario(RuleList _rules) override {
    Log("SetScenario " + std::to_string(_rules.size()));
    rules = std::move(_rules);
  }
  void RunLoadNextAdUnit() override { Log("RunLoadNextAdUnit"); }
  void Show() override { Log("Show"); }
  void Hide() override { Log("Hide"); }
  void SetGravity() override { Log("SetGravity"); }
  EAdUnitStatus::E IsReady() override {
    Log("IsReady");
    return EAdUnitStatus::_READY;
  }
  void Show(DL_OnBeforeShowing, DL_OnInterstitialClosed) override { Log("Show(before, closed)"); }
  int32_t RewardGetTimeToShowing() override {
    Log("RewardGetTimeToShowing");
    return 7;
  }
  void Show(DL_OnRewardFinished, bool _isShowIgnore, std::string _key, std::string) override {
    Log("Show(reward, " + std::string(_isShowIgnore ? "ignore" : "limits") + ", " + _key + ")");
  }
  void Show(DL_OnBeforeShowing, DL_OnDone) override { Log("Show(before, finish)"); }
  void SetGravity(EGravity::E g) override { Log("SetGravity " + EGravity::ToString(g)); }

 private:
  void Log(const std::string& call) { log_.push_back(kind_ + "." + call); }
  std::string kind_;
  CallLog& log_;
};

class BridgeDouble : public IAdsBridge {
 public:
  explicit BridgeDouble(CallLog& log) : log_(log) {}
  // Networks the bridge answers itself, inside the call, as it does for the own network.
  std::set<EAdNetworkType::E> answerAtOnce = {EAdNetworkType::_CROSS_PROMOTION, EAdNetworkType::_EXCHANGE,
                                              EAdNetworkType::_TAMBRO_ADVERTISING, EAdNetworkType::_GAME_OFFERS};
  float height = 0.1f, extra = 0.02f;

  void AddNetworkInit(EAdNetworkType::E network) override {
    log_.push_back("AddNetworkInit " + EAdNetworkType::ToString(network));
    if (answerAtOnce.contains(network)) Orvex::_this()->OnAddNetworkInit(network, true);
  }
  float BannerGetHeight() override {
    log_.push_back("BannerGetHeight");
    return height;
  }
  float BannerGetHeightExtra(EGravity::E g) override {
    log_.push_back("BannerGetHeightExtra " + EGravity::ToString(g));
    return extra;
  }

 private:
  CallLog& log_;
};

class AdsFixture : public SdkFixture {
 protected:
  void SetUp() override {
    SdkFixture::SetUp();
    engine = std::make_unique<eng::Engine>();
    eng::EventTrace::SetMirror([this](const std::string& line) { trace.push_back(line); });
    dbLocal::Create();
    for (size_t i = 0; i < 4; ++i) schedulers.push_back(std::make_unique<SchedulerDouble>(kKinds[i], log));
    Schedulers::mc_banner = schedulers[0].get();
    Schedulers::mc_interstitial = schedulers[1].get();
    Schedulers::mc_reward = schedulers[2].get();
    Schedulers::mc_gameTop = schedulers[3].get();
    IAdsBridge::mi_this = &bridge;
  }

  void TearDown() override {
    Schedulers::mc_banner = nullptr;
    Schedulers::mc_interstitial = nullptr;
    Schedulers::mc_reward = nullptr;
    Schedulers::mc_gameTop = nullptr;
    IAdsBridge::mi_this = nullptr;
    eng::EventTrace::SetMirror(nullptr);
    SdkSingletons::ResetAll();
    engine.reset();
    TambroConfig::Use(TambroConfig{});
    SdkFixture::TearDown();
  }

  // Every kind and network on; `change` switches what the test needs.
  static VivuriDevSettings AllOn() {
    VivuriDevSettings s;
    s.m_isCrossPromotion = s.m_isTambroAdvertising = s.m_isExchange = s.m_isAdmob = s.m_isFacebook = true;
    s.m_isEngineAds = s.m_isHuAds = s.m_isAppLovin = s.m_isIronSource = s.m_isGameOffers = true;
    s.m_bannerIsUse = s.m_interstitialIsUse = s.m_rewardIsUse = s.m_gameTopIsUse = true;
    return s;
  }

  // The facade from these settings, as the centre's template makes it.
  VivuriDev& Facade(const VivuriDevSettings& settings = AllOn()) {
    TambroConfig config;
    config.facade = settings;
    TambroConfig::Use(config);
    auto* facade = eng::GameObject::Create("TambroCenter")->AddComponent<VivuriDev>();
    facade->Init();
    return *facade;
  }

  // The rules store with a hook that records its call and runs the continuation at once unless held.
  Orvex& Store() {
    Orvex::Create([this](DL_OnDone onDone) {
      ++hookCalls;
      log.push_back("hook");
      if (holdHook)
        heldContinuation = std::move(onDone);
      else
        onDone();
    });
    return *Orvex::_this();
  }

  // The "rules" trace lines as "kind n source".
  std::vector<std::string> RulesTrace() const {
    std::vector<std::string> out;
    for (const std::string& line : trace) {
      nlohmann::json j = nlohmann::json::parse(line);
      if (j["ev"] == "rules")
        out.push_back(j["kind"].get<std::string>() + " " + std::to_string(j["n"].get<int>()) + " " +
                      j["source"].get<std::string>());
    }
    return out;
  }

  static constexpr const char* kKinds[] = {"Banner", "Interstitial", "Reward", "gametop"};

  std::unique_ptr<eng::Engine> engine;
  CallLog log;
  std::vector<std::unique_ptr<SchedulerDouble>> schedulers;
  BridgeDouble bridge{log};
  int hookCalls = 0;
  bool holdHook = false;
  DL_OnDone heldContinuation;
  std::vector<std::string> trace;
};

}  // namespace test
