// Rule building from any answer: the first byte picks the ad kind and the
// default flag, the rest is the answer. Every rule built names a network,
// has a price 0..2 and a limit other than 0; no queue builds more than its
// caps allow; and the rules store parsing the same answer with networks
// installs every list it stored and calls its hook once.
#include <cstdint>
#include <memory>

#include "FuzzCheck.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "sdk/Ads/Enums/EAdUnitPrice.h"
#include "sdk/Ads/Orvex.h"
#include "sdk/Net/Records/TOrvex_Scenario.h"
#include "sdk/SdkSingletons.h"
#include "sdk/TambroConfig.h"
#include "sdk/VivuriDev.h"

namespace {

void CreateFacade() {
  TambroConfig config;
  VivuriDevSettings& s = config.facade;
  s.m_isCrossPromotion = s.m_isTambroAdvertising = s.m_isExchange = s.m_isAdmob = s.m_isFacebook = true;
  s.m_isEngineAds = s.m_isHuAds = s.m_isAppLovin = s.m_isIronSource = s.m_isGameOffers = true;
  s.m_bannerIsUse = s.m_interstitialIsUse = s.m_rewardIsUse = s.m_gameTopIsUse = true;
  TambroConfig::Use(config);
  eng::GameObject::Create("TambroCenter")->AddComponent<VivuriDev>()->Init();
}

void CheckRules(const RuleList& rules, const TQueueAdUnit& queue) {
  fuzz::Check(rules.size() <= TOrvex_Scenario::kRulesPerQueueMax * TOrvex_Scenario::kBlocksPerRuleMax,
              "a queue builds no more rules than its caps allow");
  for (const auto& rule : rules) {
    fuzz::Check(rule->me_adNetworkType != EAdNetworkType::_ERROR, "every rule names a network");
    fuzz::Check(EAdUnitPrice::GetName(rule->m_adUnitPrice) != EAdUnitPrice::_ERROR, "every price is 0..2");
    fuzz::Check(rule->m_countShowingLimit != 0, "no rule has a limit of 0");
    fuzz::Check((queue.A == EAdUnitType::_GAME_TOP) == (rule->me_adNetworkType == EAdNetworkType::_GAME_OFFERS),
                "game offers only in the game top, and only game offers there");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  static auto engine = std::make_unique<eng::Engine>();
  CreateFacade();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const EAdUnitType::E kind = EAdUnitType::GetName(int32_t(data[0] % 6) - 2);
  const bool isDefault = (data[0] & 0x40) != 0;
  const std::string answer = fuzz::Text(data + 1, size - 1);

  for (const TQueueAdUnit& queue : TOrvex_Scenario::ParseScenario(kind, answer, isDefault).list)
    CheckRules(TOrvex_Scenario::CreateRulesInScenario(queue), queue);

  SdkSingletons::ResetAll();
  int hookCalls = 0;
  Orvex::Create([&hookCalls](DL_OnDone onDone) {
    ++hookCalls;
    onDone();
  });
  Orvex::_this()->ParseScenarioNew(kind, answer, isDefault, true);
  fuzz::Check(hookCalls == 1, "the first delivery calls the hook once");
  // Other kinds' lists may wait for their own installation; the one parsed never does.
  for (EAdUnitType::E k :
       {EAdUnitType::_BANNER, EAdUnitType::_INTERSTITIAL, EAdUnitType::_REWARD, EAdUnitType::_GAME_TOP})
    if (kind == EAdUnitType::_SELECT || kind == k)
      fuzz::Check(Orvex::_this()->Waiting(k) == nullptr, "the kinds parsed have their lists installed");
  return 0;
}
