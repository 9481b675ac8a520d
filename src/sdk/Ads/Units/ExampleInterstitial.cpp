/*
 * Keeps a loaded interstitial _READY without showing it, and leaves what follows its destroy to
 * the scheduler.
 */
#include "sdk/Ads/Units/ExampleInterstitial.h"

#include "sdk/Ads/Scenario/IScenario.h"
#include "sdk/Platforms/ClientAdUnitType.h"

ExampleInterstitial::ExampleInterstitial(EAdNetworkType::E _network, AdUnitsId _adUnitsId)
    : ExampleFullScreen(EAdUnitType::_INTERSTITIAL, _network, std::move(_adUnitsId)) {
  // Own networks already have their loader from the base constructor.
  if (!IsOwn() && _network != EAdNetworkType::_ERROR)
    mi_clientAdUnit = ClientAdUnitType::CreateInterstitial(this, _network);
}

void ExampleInterstitial::OnLoaded() {
  me_adUnitStatus = EAdUnitStatus::_READY;
  Trace("loaded");
}

void ExampleInterstitial::OnDestroy() {
  if (Schedulers::mc_interstitial) Schedulers::mc_interstitial->Destroy();
}
