/*
 * Runs the banner's cycle. OnLoaded shows it through a started scheduler; a failure locks or
 * reports, tells the scheduler, and then OnDestroy tears down the driven object and asks for the
 * next rule.
 */
#include "sdk/Ads/Units/ExampleBanner.h"

#include "sdk/Ads/Scenario/IScenario.h"
#include "sdk/Ads/ThreadTimer.h"
#include "sdk/Platforms/ClientAdUnitType.h"
#include "sdk/VivuriDev.h"

namespace {
EGravity::E FacadeGravity() {
  IVivuriDevGet* facade = VivuriDev::mi_thisGet;
  return facade ? facade->_eBannerGravity() : EGravity::BOTTOM;
}
}  // namespace

ExampleBanner::ExampleBanner(EAdNetworkType::E _network, AdUnitsId _adUnitsId)
    : ExampleAdUnit(EAdUnitType::_BANNER, _network, std::move(_adUnitsId)) {
  // An outside unit left without a driven object has its loads refused in Drive.
  if (!IsOwn() && _network != EAdNetworkType::_ERROR)
    mi_clientAdUnit = ClientAdUnitType::CreateBanner(this, _network, FacadeGravity());
}

void ExampleBanner::SetGravity(EGravity::E _gravity) {
  if (mi_clientAdUnit) mi_clientAdUnit->SetGravity(_gravity);
}

void ExampleBanner::Hide() {
  if (mi_clientAdUnit) mi_clientAdUnit->Hide();
}

void ExampleBanner::Destroy() { DestroyDriven(); }

void ExampleBanner::OnLoaded() {
  // Must precede the scheduler's Show, because ExampleAdUnit::Show turns away any status but
  // _READY.
  me_adUnitStatus = EAdUnitStatus::_READY;
  Trace("loaded");
  if (IScenarioBanner* scheduler = Schedulers::mc_banner; scheduler && scheduler->_isStartered()) scheduler->Show();
}

void ExampleBanner::FailedToLoad(int32_t code) {
  // Comes before OnDestroy, whose next load may reach this same unit and overwrite the price and
  // creative id read here.
  LockOrReport(code);
  if (Schedulers::mc_banner) Schedulers::mc_banner->OnShowing(true);
  OnDestroy();
}

void ExampleBanner::OnClicked() {
  ExampleAdUnit::OnClicked();
  if (IThreadTimer* timer = ThreadTimer::_this()) timer->BannerFinishTimer();
}

void ExampleBanner::OnDestroy() {
  Destroy();
  if (Schedulers::mc_banner) Schedulers::mc_banner->RunLoadNextAdUnit();
}
