#pragma once
// The real schedulers over real ad units: the desktop plug-in's scripted
// networks on its own threads, the development backend for the scenario
// fetches, the rules store, the session timer counting on its own object, and
// the ads facade from the settings a test picks. Frames step at the fixed
// step and the SDK clock follows them.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "sdk/Ads/Orvex.h"
#include "sdk/Ads/Rules/RuleCross.h"
#include "sdk/Ads/Rules/RuleGameTop.h"
#include "sdk/Ads/Rules/RuleOther.h"
#include "sdk/Ads/Scenario/ScenarioBanner.h"
#include "sdk/Ads/Scenario/ScenarioGameTop.h"
#include "sdk/Ads/Scenario/ScenarioInterstitial.h"
#include "sdk/Ads/Scenario/ScenarioReward.h"
#include "sdk/Ads/ThreadTimer.h"
#include "sdk/Ads/Units/OwnLoaders.h"
#include "sdk/Bridge/BridgeFixture.h"
#include "sdk/VivuriDev.h"

namespace test {

using Lines = std::vector<std::string>;

// What the game's callbacks received, in order: "before true", "closed _SHOWED", "reward false key".
struct GameAnswers {
  Lines lines;
  DL_OnBeforeShowing Before() {
    return [this](bool b) { lines.push_back(std::string("before ") + (b ? "true" : "false")); };
  }
  DL_OnInterstitialClosed Closed() {
    return [this](EAdUnitStatus::E s) { lines.push_back("closed " + EAdUnitStatus::GetString(s)); };
  }
  DL_OnRewardFinished Reward() {
    return [this](bool finished, std::string key, std::string) {
      lines.push_back(std::string("reward ") + (finished ? "true " : "false ") + key);
    };
  }
  DL_OnDone Finish() {
    return [this] { lines.push_back("finish"); };
  }
};

// An own-network loader whose creative loads at once, or fails with `failCode`; its view shows (the ad
// reports on screen) unless `viewComesUp` is false, as when its pictures failed. Writes down what it loads.
class OwnLoaderDouble final : public IClientAdUnit {
 public:
  struct Script {
    int32_t failCode = 0;
    bool viewComesUp = true;
    Lines loads;  // creative ids, in order
    int shows = 0;
  };
  OwnLoaderDouble(IOnClientAdUnit* unit, Script& script) : unit_(unit), script_(script) {}
  void SetGravity(EGravity::E) override {}
  void Load(const std::string&, int32_t) override {}
  void Load(EAdNetworkType::E, const RuleCrossData& creative, int32_t) override {
    script_.loads.push_back(creative.m_tambroAdId);
    if (script_.failCode)
      unit_->OnFailedToLoad(script_.failCode, "scripted");
    else
      unit_->OnLoaded();
  }
  void Show(int32_t) override {
    ++script_.shows;
    if (script_.viewComesUp) unit_->OnShowing();
  }
  void Hide() override {}
  void Destroy() override {}

 private:
  IOnClientAdUnit* unit_;
  Script& script_;
};

class SchedulerFixture : public BridgeFixture {
 protected:
  void SetUp() override {
    BridgeFixture::SetUp();
    // The networks' answers go to the rules store, as the centre wires them.
    TSDK::Targets targets;
    targets.onAddNetworkInit = [](EAdNetworkType::E network, bool permission) {
      if (Orvex* rules = Orvex::_this()) rules->OnAddNetworkInit(EAdNetworkType::GetName(network), permission);
    };
    TSDK::Create(std::move(targets));
    ThreadTimer::Create();
    Orvex::Create([](DL_OnDone onDone) { onDone(); });
    bridge().AddNetworkInit(EAdNetworkType::_ADMOB);
    Frames(FramesOf(1));
  }

  // The facade with every kind in use, AdMob and the own networks on, kids mode off, as `change` leaves it.
  template <class F>
  VivuriDev& Facade(F change) {
    UseFacade([&](VivuriDevSettings& s) {
      s.m_isKidsMode = false;
      s.m_isAdmob = s.m_isTambroAdvertising = s.m_isCrossPromotion = s.m_isGameOffers = true;
      s.m_interstitialPeriodShow = 60;
      change(s);
    });
    auto* facade = eng::GameObject::Create("TambroCenter")->AddComponent<VivuriDev>();
    facade->Init();
    return *facade;
  }
  VivuriDev& Facade() {
    return Facade([](VivuriDevSettings&) {});
  }
  // The own network's loaders are doubles following `own`.
  void OwnLoadersFollow() {
    OwnLoaders::Install(
        [this](EAdUnitType::E, IOnClientAdUnit* unit) { return std::make_unique<OwnLoaderDouble>(unit, own); });
  }
  OwnLoaderDouble::Script own;

  // The session timer counting active seconds from now.
  void CountSeconds() { ThreadTimer::Init(eng::GameObject::Create("TimerHost")); }

  static std::shared_ptr<ARule> Rule(EAdNetworkType::E network, int32_t showTime, int32_t limit = -1, int32_t id = 0) {
    auto rule = std::make_shared<RuleOther>();
    rule->me_adNetworkType = network;
    rule->m_showTime = showTime;
    rule->m_countShowingLimit = limit;
    rule->m_adUnitPrice = 2;
    rule->m_ruleId = id;
    return rule;
  }
  static std::shared_ptr<ARule> GameTopRule(const std::string& adId) {
    auto rule = std::make_shared<RuleGameTop>();
    rule->me_adNetworkType = EAdNetworkType::_GAME_OFFERS;
    rule->m_ruleCrossData.m_tambroAdId = adId;
    return rule;
  }
  // As the rules store installs a list.
  static void Install(IScenario& scheduler, RuleList rules) {
    scheduler.SetScenario(std::move(rules));
    scheduler.RunLoadNextAdUnit();
  }

  void Script(desktop::NetworkScript network) { plugin->script().networks["_ADMOB"] = std::move(network); }

  static double Clock() { return ThreadTimer::GetClockSeconds(); }
  // Frames until the SDK clock is `seconds` past `from`.
  void FramesTo(double from, double seconds) {
    while (Clock() - from < seconds) Frame();
  }

  // A trace line's game time on the SDK clock, which carries on across the tests' engines.
  static double OnClock(const nlohmann::json& line) { return line["t"].get<double>() + Clock() - eng::Time::time(); }

  // The "ad" trace lines of one kind as "op", "op status" or "op callback status".
  Lines AdOps(const std::string& kind, bool answersOnly = false) const {
    Lines out;
    for (const auto& j : TraceOf("ad")) {
      if (j["kind"] != kind || (answersOnly && !j.contains("callback"))) continue;
      std::string line = j["op"].get<std::string>();
      if (j.contains("callback")) line += " " + j["callback"].get<std::string>();
      if (j.contains("status"))
        line += " " + (j["status"].is_string() ? j["status"].get<std::string>() : j["status"].dump());
      out.push_back(line);
    }
    return out;
  }
  // The game's answers as the trace shows them: the lines that carry a callback.
  Lines TracedAnswers(const std::string& kind) const { return AdOps(kind, true); }
};

}  // namespace test
