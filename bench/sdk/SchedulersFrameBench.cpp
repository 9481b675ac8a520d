// A frame of the four ad schedulers and the session timer together, against
// the same frame without them. "live": every kind has a queue of own-network
// rules whose creatives load at once (no plug-in, no backend), the banner is
// on screen and counting down (it rotates every 2 s); "dry": every queue was
// installed empty and fetches on its timers (the stored defaults every 34 s,
// whose outside-network rules fail here without a plug-in). Each benchmark
// steps the engine by 1/60 s; "ns_per_frame" is the whole frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "sdk/Ads/Orvex.h"
#include "sdk/Ads/Rules/RuleCross.h"
#include "sdk/Ads/Rules/RuleGameTop.h"
#include "sdk/Ads/Scenario/ScenarioBanner.h"
#include "sdk/Ads/Scenario/ScenarioGameTop.h"
#include "sdk/Ads/ThreadTimer.h"
#include "sdk/Ads/Units/OwnLoaders.h"
#include "sdk/Ads/dbLocal.h"
#include "sdk/SdkSingletons.h"
#include "sdk/TambroConfig.h"
#include "sdk/VivuriDev.h"

namespace {

constexpr float kStep = 1.0f / 60;

// Loads at once and is on screen at once when shown.
class InstantLoader final : public IClientAdUnit {
 public:
  explicit InstantLoader(IOnClientAdUnit* unit) : unit_(unit) {}
  void SetGravity(EGravity::E) override {}
  void Load(const std::string&, int32_t) override {}
  void Load(EAdNetworkType::E, const RuleCrossData&, int32_t) override { unit_->OnLoaded(); }
  void Show(int32_t) override { unit_->OnShowing(); }
  void Hide() override {}
  void Destroy() override {}

 private:
  IOnClientAdUnit* unit_;
};

RuleList OwnRules(EAdUnitType::E kind) {
  if (kind == EAdUnitType::_GAME_TOP) {
    auto rule = std::make_shared<RuleGameTop>();
    rule->me_adNetworkType = EAdNetworkType::_GAME_OFFERS;
    rule->m_ruleCrossData.m_tambroAdId = "game";
    return {rule};
  }
  auto rule = std::make_shared<RuleCross>();
  rule->me_adNetworkType = EAdNetworkType::_CROSS_PROMOTION;
  rule->m_countShowingLimit = -1;
  rule->m_showTime = 2;
  rule->m_adUnitPrice = 2;
  rule->m_ruleCrossData.m_tambroAdId = "creative";
  return {rule};
}

// The SDK's ad part on a fresh engine; without `schedulers` only the engine.
struct Sdk {
  std::unique_ptr<eng::Engine> engine = std::make_unique<eng::Engine>();

  Sdk(bool schedulers, bool live) {
    eng::Log::SetLevel(eng::LogLevel::Off);
    if (!schedulers) return;
    TambroConfig config;
    VivuriDevSettings& s = config.facade;
    s.m_isKidsMode = false;
    s.m_isCrossPromotion = s.m_isGameOffers = true;
    s.m_bannerIsUse = s.m_interstitialIsUse = s.m_rewardIsUse = s.m_gameTopIsUse = true;
    TambroConfig::Use(config);
    dbLocal::Create();
    VivuriDev* facade = eng::GameObject::Create("TambroCenter")->AddComponent<VivuriDev>();
    facade->Init();
    ThreadTimer::Create();
    ThreadTimer::Init(eng::GameObject::Create("TimerHost"));
    Orvex::Create([](DL_OnDone onDone) { onDone(); });
    OwnLoaders::Install([](EAdUnitType::E, IOnClientAdUnit* unit) { return std::make_unique<InstantLoader>(unit); });
    for (EAdUnitType::E kind :
         {EAdUnitType::_BANNER, EAdUnitType::_INTERSTITIAL, EAdUnitType::_REWARD, EAdUnitType::_GAME_TOP}) {
      Schedulers::Create(kind);
      Schedulers::Of(kind)->SetScenario(live ? OwnRules(kind) : RuleList{});
      Schedulers::Of(kind)->RunLoadNextAdUnit();
    }
    facade->BannerShow();
    for (int i = 0; i < 120; ++i) engine->Step(kStep);
  }
  ~Sdk() {
    SdkSingletons::ResetAll();
    engine.reset();
  }
};

void Frames(benchmark::State& state, bool schedulers, bool live) {
  Sdk sdk(schedulers, live);
  for (auto _ : state) sdk.engine->Step(kStep);
  state.counters["ns_per_frame"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FrameWithout(benchmark::State& state) { Frames(state, false, false); }
void BM_FrameLive(benchmark::State& state) { Frames(state, true, true); }
void BM_FrameDry(benchmark::State& state) { Frames(state, true, false); }
BENCHMARK(BM_FrameWithout)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_FrameLive)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_FrameDry)->Unit(benchmark::kNanosecond);

}  // namespace
