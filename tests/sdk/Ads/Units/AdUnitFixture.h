#pragma once
// Ad units against the real desktop plug-in (its threads, its scripted
// networks) and the development backend, with a scheduler that writes down
// what the units tell it, and an own-network loader whose answers a test
// scripts. Frames step at the fixed step; the SDK clock follows them.

#include <deque>
#include <string>
#include <vector>

#include "sdk/Ads/Scenario/IScenario.h"
#include "sdk/Ads/ThreadTimer.h"
#include "sdk/Ads/Units/OwnLoaders.h"
#include "sdk/Bridge/BridgeFixture.h"

namespace test {

using Lines = std::vector<std::string>;

// What reaches a scheduler from its ad units, in order; `onNext` runs on RunLoadNextAdUnit.
class SchedulerRecorder final : public IScenarioBanner,
                                public IScenarioInterstitial,
                                public IScenarioReward,
                                public IScenarioGameTop {
 public:
  void SetScenario(RuleList) override {}
  void RunLoadNextAdUnit() override {
    lines.push_back("RunLoadNextAdUnit");
    ++depth;
    maxDepth = std::max(maxDepth, depth);
    if (onNext) onNext();
    --depth;
  }
  void OnShowing(bool _isFailedToLoad) override { lines.push_back(_isFailedToLoad ? "OnShowing failed" : "OnShowing"); }
  void Show() override { lines.push_back("Show"); }
  void Hide() override {}
  void SetGravity() override {}
  void SetGravity(EGravity::E) override {}
  bool _isStartered() const override { return started; }
  EAdUnitStatus::E IsReady() override { return EAdUnitStatus::_NULL; }
  void Show(DL_OnBeforeShowing, DL_OnInterstitialClosed) override {}
  void Destroy() override { lines.push_back("Destroy"); }
  int32_t RewardGetTimeToShowing() override { return 0; }
  void Show(DL_OnRewardFinished, bool, std::string, std::string) override {}
  void OnRewardFinished(bool _isFinished) override {
    lines.push_back(std::string("OnRewardFinished ") + (_isFinished ? "true" : "false"));
  }
  void Show(DL_OnBeforeShowing, DL_OnDone) override {}

  Lines lines;
  bool started = false;
  std::function<void()> onNext;
  int depth = 0, maxDepth = 0;
};

// The own network's loader of one kind: writes down its calls and answers with the codes in
// `answers` (0: loaded), at once on the main thread, as a loader with a cached creative does.
class ScriptedLoader final : public IClientAdUnit {
 public:
  ScriptedLoader(IOnClientAdUnit* unit, Lines& calls, std::deque<int32_t>& answers)
      : unit_(unit), calls_(calls), answers_(answers) {}
  void SetGravity(EGravity::E) override { calls_.push_back("SetGravity"); }
  void Load(const std::string&, int32_t) override { calls_.push_back("Load id"); }
  void Load(EAdNetworkType::E, const RuleCrossData& creative, int32_t ruleId) override {
    calls_.push_back("Load " + creative.m_tambroAdId + " " + std::to_string(ruleId));
    if (answers_.empty()) return;
    int32_t code = answers_.front();
    answers_.pop_front();
    if (code == 0)
      unit_->OnLoaded();
    else
      unit_->OnFailedToLoad(code, "scripted");
  }
  void Show(int32_t) override { calls_.push_back("Show"); }
  void Hide() override { calls_.push_back("Hide"); }
  void Destroy() override { calls_.push_back("Destroy"); }

 private:
  IOnClientAdUnit* unit_;
  Lines& calls_;
  std::deque<int32_t>& answers_;
};

class AdUnitFixture : public BridgeFixture {
 protected:
  void SetUp() override {
    BridgeFixture::SetUp();
    CreateBridge();
    ThreadTimer::Create();
    bridge().AddNetworkInit(EAdNetworkType::_ADMOB);
    Frames(FramesOf(1));
    Schedulers::mc_banner = &scheduler;
    Schedulers::mc_interstitial = &scheduler;
    Schedulers::mc_reward = &scheduler;
    Schedulers::mc_gameTop = &scheduler;
    OwnLoaders::Install([this](EAdUnitType::E, IOnClientAdUnit* unit) {
      return std::make_unique<ScriptedLoader>(unit, loaderCalls, loaderAnswers);
    });
  }
  void TearDown() override {
    Schedulers::mc_banner = nullptr;
    Schedulers::mc_interstitial = nullptr;
    Schedulers::mc_reward = nullptr;
    Schedulers::mc_gameTop = nullptr;
    BridgeFixture::TearDown();
  }

  void Loads(const std::vector<desktop::LoadAnswer>& answers) { plugin->script().networks["_ADMOB"].loads = answers; }
  // Frames until the SDK clock reaches `seconds`.
  void FramesTo(double seconds) {
    while (ThreadTimer::GetClockSeconds() < seconds) Frame();
  }
  // The "adunit" trace lines as "op" or "op code" for failures.
  Lines UnitOps() const {
    Lines out;
    for (const auto& j : TraceOf("adunit"))
      out.push_back(j["op"].get<std::string>() +
                    (j.contains("code") ? " " + std::to_string(j["code"].get<int>()) : ""));
    return out;
  }
  size_t EventsTo(const std::string& path) { return RequestsTo(path).size(); }

  SchedulerRecorder scheduler;
  Lines loaderCalls;
  std::deque<int32_t> loaderAnswers;
};

}  // namespace test
