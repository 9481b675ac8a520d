/*
 * Creates nothing: it only logs which kind of scheduler was asked for.
 */
#include "engine/core/Log.h"
#include "sdk/Ads/Scenario/IScenario.h"

void Schedulers::Create(EAdUnitType::E kind) {
  eng::Log::Info("SDK: no " + EAdUnitType::GetString(kind) +
                 " scheduler to create yet; its requests answer as not in use");
}
