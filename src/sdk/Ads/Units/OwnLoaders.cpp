/*
 * Holds the one installed loader factory and asks it for each loader; before an install, after an
 * empty one or after an SDK reset, Create gives nullptr.
 */
#include "sdk/Ads/Units/OwnLoaders.h"

#include "sdk/SdkSingletons.h"

namespace {
OwnLoaders::Factory& Current() {
  static OwnLoaders::Factory factory;
  return factory;
}
bool registered = false;
}  // namespace

void OwnLoaders::Install(Factory factory) {
  SdkSingletons::AddResetOnce(registered, [] { Current() = nullptr; });
  Current() = std::move(factory);
}

std::unique_ptr<IClientAdUnit> OwnLoaders::Create(EAdUnitType::E _kind, IOnClientAdUnit* _onClientAdUnit) {
  return Current() ? Current()(_kind, _onClientAdUnit) : nullptr;
}
