#include "engine/core/Log.h"
#include "sdk/Ads/Scenario/IScenario.h"
#include "sdk/Ads/Scenario/ScenarioBanner.h"
#include "sdk/Ads/Scenario/ScenarioGameTop.h"
#include "sdk/Ads/Scenario/ScenarioInterstitial.h"
#include "sdk/Ads/Scenario/ScenarioReward.h"

void Schedulers::Create(EAdUnitType::E kind) {
  switch (kind) {
    case EAdUnitType::_BANNER:
      return ScenarioBanner::Create();
    case EAdUnitType::_INTERSTITIAL:
      return ScenarioInterstitial::Create();
    case EAdUnitType::_REWARD:
      return ScenarioReward::Create();
    case EAdUnitType::_GAME_TOP:
      return ScenarioGameTop::Create();
    default:
      eng::Log::Error("SDK: no scheduler for the ad kind " + EAdUnitType::ToString(kind));
  }
}
