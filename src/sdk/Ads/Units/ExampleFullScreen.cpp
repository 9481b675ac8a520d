#include "sdk/Ads/Units/ExampleFullScreen.h"

#include "sdk/Ads/Scenario/IScenario.h"

bool ExampleFullScreen::IsRefused() const {
  return me_adUnitStatus != EAdUnitStatus::_FAILED &&
         (me_adUnitStatus != EAdUnitStatus::_NULL || m_lock.IsLock(m_adUnitPrice));
}

// One status, one lock or report, one counting, one reload: nothing of the banner's destroy,
// which would tell the game that an ad was shown.
void ExampleFullScreen::FailedToLoad(int32_t code) {
  LockOrReport(code);
  if (IScenario* scheduler = Schedulers::Of(me_adUnitType)) {
    scheduler->OnShowing(true);
    scheduler->RunLoadNextAdUnit();
  }
}
