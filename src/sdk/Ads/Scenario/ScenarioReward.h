#pragma once
// The reward scheduler: shows a ready reward when the game asks and the
// daily limits allow, and hands the game's callback whether the reward was
// earned when the ad closes. Every request is answered once: at once when
// nothing can show, by the watchdog when the network goes quiet.

#include <string>

#include "sdk/Ads/Scenario/Scenario.h"
#include "sdk/Ads/Scenario/ShowWatchdog.h"

class ScenarioReward final : public Scenario, public IScenarioReward {
 public:
  static inline ScenarioReward* mc_this = nullptr;
  static void Create();

  ScenarioReward() : Scenario(EAdUnitType::_REWARD) {}
  ~ScenarioReward() override;

  int32_t RewardGetTimeToShowing() override;
  EAdUnitStatus::E IsReady() override { return mc_adUnitLoader._eAdUnitStatus(); }
  void Show(DL_OnRewardFinished _onRewardFinished, bool _isShowIgnore, std::string _key, std::string _value) override;
  void OnRewardFinished(bool _isFinished) override;
  void OnShowing(bool _isFailedToLoad) override;
  bool _isShowIgnore() const override { return m_isShowIgnorem; }

 protected:
  std::unique_ptr<IExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E network, AdUnitsId adUnits) override;
  void Tick(double now) override;

 private:
  static void Answer(DL_OnRewardFinished& callback, bool isFinished, const std::string& key, const std::string& value);
  // Whether the limits and the slot let a reward show now.
  bool CanShow(bool isShowIgnore) const;

  bool m_isShowIgnorem = false;
  DL_OnRewardFinished mDl_onRewardFinished;
  std::string m_key, m_value;
  ShowWatchdog m_watchdog;
};
