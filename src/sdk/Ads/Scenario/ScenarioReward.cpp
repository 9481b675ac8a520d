/*
 * Carries one reward request at a time, with a filled mDl_onRewardFinished as the mark that one is
 * live. Show either refuses with false or stores the callback with its key and value, starts the
 * watchdog and puts the slot's ad up. OnRewardFinished then gives the result, called with false
 * from here when the show fails or the watchdog's deadline passes. Answers are not put on the
 * main-thread queue, so the game's code runs inside the call that decided them.
 */
#include "sdk/Ads/Scenario/ScenarioReward.h"

#include "engine/core/Log.h"
#include "sdk/Ads/Scenario/AdTrace.h"
#include "sdk/Ads/Units/ExampleReward.h"
#include "sdk/Ads/dbLocal.h"
#include "sdk/VivuriDev.h"

void ScenarioReward::Create() { CreateOnce(mc_this, Schedulers::mc_reward); }

ScenarioReward::~ScenarioReward() = default;

std::unique_ptr<IExampleAdUnit> ScenarioReward::CreateTemplateAdUnit(EAdNetworkType::E network, AdUnitsId adUnits) {
  return std::make_unique<ExampleReward>(network, std::move(adUnits));
}

int32_t ScenarioReward::RewardGetTimeToShowing() {
  IdbLocal* store = dbLocal::_this();
  const int32_t left = store ? store->_isRewardTimeOk() : 0;
  // A missing store and a negative time both come out as 0, so the caller gets no negative wait.
  return left < 0 ? 0 : left;
}

void ScenarioReward::Answer(DL_OnRewardFinished& callback, bool isFinished, const std::string& key,
                            const std::string& value) {
  // A report with no callback to answer ends here and leaves no trace entry.
  if (!callback) return;
  AdTrace::Reward(isFinished);
  CallOnce(callback, isFinished, key, value);
}

bool ScenarioReward::CanShow(bool isShowIgnore) const {
  IdbLocal* store = dbLocal::_this();
  // isShowIgnore lifts only the store's limits; the slot must hold a ready ad either way. Without
  // a store, a request that keeps the limits is refused.
  if (!isShowIgnore && (!store || !store->_isRewardAvailable())) return false;
  return mc_adUnitLoader._eAdUnitStatus() == EAdUnitStatus::_READY;
}

void ScenarioReward::Show(DL_OnRewardFinished _onRewardFinished, bool _isShowIgnore, std::string _key,
                          std::string _value) {
  AdTrace::Request(me_adUnitType);
  IVivuriDevGet* facade = VivuriDev::mi_thisGet;
  // Not in use, nothing ready, or one already on screen (which keeps its own callback): no at once.
  if (!facade || !facade->_rewardIsUse() || mDl_onRewardFinished || !CanShow(_isShowIgnore))
    return Answer(_onRewardFinished, false, _key, _value);
  // All of the request is stored before the ad is shown, because a report coming back during the
  // show is answered from these members.
  mDl_onRewardFinished = std::move(_onRewardFinished);
  m_isShowIgnorem = _isShowIgnore;
  m_key = std::move(_key);
  m_value = std::move(_value);
  m_watchdog.Shown(Now());
  AdTrace::Show(me_adUnitType, mc_adUnitLoader._aRule().get());
  mc_adUnitLoader.ShowAdUnitReady();
}

void ScenarioReward::OnRewardFinished(bool _isFinished) {
  // Stopped before the callback runs: if that starts another show, a later stop would wipe the new
  // deadline.
  m_watchdog.Stop();
  Answer(mDl_onRewardFinished, _isFinished, m_key, m_value);
}

void ScenarioReward::OnShowing(bool _isFailedToLoad) {
  Scenario::OnShowing(_isFailedToLoad);
  if (!mDl_onRewardFinished) return;
  if (_isFailedToLoad) return OnRewardFinished(false);
  m_watchdog.Showing(Now(), mc_adUnitLoader._aRule() ? mc_adUnitLoader._aRule()->m_showTime : 0);
}

void ScenarioReward::Tick(double now) {
  Scenario::Tick(now);
  if (!mDl_onRewardFinished || !m_watchdog.IsDue(now)) return;
  eng::Log::Warning("SDK: the reward's network went quiet; the request is answered as not earned");
  OnRewardFinished(false);
  GiveUpShownAd();
}
