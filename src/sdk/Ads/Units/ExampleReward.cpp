/*
 * Follows one reward from load to destroy. OnRewarded has to come before Closed, which passes the
 * flag to the scheduler; OnDestroy then clears it and asks for the next rule.
 */
#include "sdk/Ads/Units/ExampleReward.h"

#include "sdk/Ads/Orvex.h"
#include "sdk/Ads/Scenario/IScenario.h"
#include "sdk/Net/NetRequest.h"
#include "sdk/Platforms/ClientAdUnitType.h"

ExampleReward::ExampleReward(EAdNetworkType::E _network, AdUnitsId _adUnitsId)
    : ExampleFullScreen(EAdUnitType::_REWARD, _network, std::move(_adUnitsId)) {
  if (!IsOwn() && _network != EAdNetworkType::_ERROR) mi_clientAdUnit = ClientAdUnitType::CreateReward(this, _network);
}

void ExampleReward::OnLoaded() {
  m_isRewardFinished = false;
  me_adUnitStatus = EAdUnitStatus::_READY;
  Trace("loaded");
  if (IsOwn()) ReportLoaded();
}

void ExampleReward::OnRewarded() {
  // Set before the net check, so the reward counts at the close even when no event can be sent.
  m_isRewardFinished = true;
  INetRequest* net = NetRequest::_this();
  if (!net) return;
  const bool ignore = Schedulers::mc_reward && Schedulers::mc_reward->_isShowIgnore();
  net->SendEventRewarded(
      [](const std::string& json, const std::any& object) {
        // Looked up when the answer arrives, so the callback holds no pointer to it.
        if (Orvex* rules = Orvex::_this()) rules->OnRewardData(json, object);
      },
      me_adNetworkType, m_adUnitPrice, m_ruleId, m_tambroAdId, ignore);
}

void ExampleReward::Closed() {
  // Set first, so a load started from OnRewardFinished does not find an ad still held.
  me_adUnitStatus = EAdUnitStatus::_NULL;
  if (Schedulers::mc_reward) Schedulers::mc_reward->OnRewardFinished(m_isRewardFinished);
}

void ExampleReward::OnDestroy() {
  m_isRewardFinished = false;
  if (Schedulers::mc_reward) Schedulers::mc_reward->RunLoadNextAdUnit();
}
