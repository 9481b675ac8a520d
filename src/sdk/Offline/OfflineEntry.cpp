// The SDK's static entry points, answered by the offline stand-in.

#include "sdk/Offline/OfflineTambro.h"
#include "sdk/TambroEntry.h"
#include "sdk/Views/TambroViews.h"

void TambroPreloader::IsTambro(DL_OnDone _onDone) {
  if (TambroCenter::_this()) {
    if (_onDone) _onDone();
    return;
  }
  OfflineTambro::Create();
  // The creation callback comes once the views root (and with it the fader) stands, as it
  // does when the SDK finishes starting up.
  TambroViews::Create(std::move(_onDone));
}
