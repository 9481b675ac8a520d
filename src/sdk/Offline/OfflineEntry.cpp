// The SDK's static entry points, answered by the offline stand-in.

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "sdk/Offline/OfflineTambro.h"
#include "sdk/TambroEntry.h"

namespace {
// The creation callback comes on the frame after the centre was built, as it
// does when the SDK finishes starting up.
eng::Routine IECreated(DL_OnDone onDone) {
  co_await eng::NextFrame{};
  if (onDone) onDone();
}
}  // namespace

void TambroPreloader::IsTambro(DL_OnDone _onDone) {
  if (TambroCenter::_this()) {
    if (_onDone) _onDone();
    return;
  }
  OfflineTambro* centre = OfflineTambro::Create();
  centre->StartRoutine("IECreated", IECreated(std::move(_onDone)));
}
