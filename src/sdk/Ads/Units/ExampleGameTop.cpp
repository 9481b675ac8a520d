/*
 * Drives the game top through an own-network loader, whatever network it was built with. LoadNow
 * replaces the base's steps, and the loader answers with OnLoaded or a failure. Unlike the banner,
 * it neither tells its scheduler of showings and failures nor asks it for another rule.
 */
#include "sdk/Ads/Units/ExampleGameTop.h"

#include "sdk/Ads/Scenario/IScenario.h"
#include "sdk/Ads/Units/OwnLoaders.h"

ExampleGameTop::ExampleGameTop(EAdNetworkType::E _network) : ExampleAdUnit(EAdUnitType::_GAME_TOP, _network, {}) {
  // For own networks the base constructor has already made the loader.
  if (!mi_clientAdUnit) mi_clientAdUnit = OwnLoaders::Create(EAdUnitType::_GAME_TOP, this);
}

void ExampleGameTop::SetGravity(EGravity::E _gravity) {
  if (mi_clientAdUnit) mi_clientAdUnit->SetGravity(_gravity);
}

void ExampleGameTop::Hide() {
  if (mi_clientAdUnit) mi_clientAdUnit->Hide();
}

void ExampleGameTop::Destroy() { DestroyDriven(); }

// A load under the lock is dropped without a word: destroyed, and failed (not _NULL) after it.
void ExampleGameTop::LoadNow(int32_t, int32_t, const RuleCrossData* ruleCrossData) {
  // Lock() locks m_adUnitPrice while IsRefused asks about price 0, so the two must agree.
  m_adUnitPrice = 0;
  Trace("load");
  if (IsRefused()) {
    Destroy();
    me_adUnitStatus = EAdUnitStatus::_FAILED;
    return;
  }
  me_adUnitStatus = EAdUnitStatus::_LOADING;
  if (!mi_clientAdUnit) return Fail(kNoCreative, "no creative loader for the game top");
  if (!ruleCrossData) return Fail(kNoCreative, "the rule carries no creative");
  mi_clientAdUnit->Load(me_adNetworkType, *ruleCrossData, 0);
}

void ExampleGameTop::OnLoaded() {
  me_adUnitStatus = EAdUnitStatus::_READY;
  Trace("loaded");
  if (IScenarioGameTop* scheduler = Schedulers::mc_gameTop; scheduler && scheduler->_isStartered()) scheduler->Show();
}

void ExampleGameTop::OnShowing() { ReportShowing(); }

void ExampleGameTop::FailedToLoad(int32_t code) {
  if (code != kRefused) {
    if (code == 2)
      Lock();
    else
      ReportLoadFailed(code);
  }
  // Ends in _NULL, replacing the _FAILED that OnFailedToLoad set just before.
  Destroy();
}
