#pragma once
// Where the own network's creative loaders come from, one per ad kind. The
// creative loaders install their factory here; until then an own-network ad
// unit drives nothing and its loads fail (code 100).

#include <functional>
#include <memory>

#include "sdk/Ads/Enums/EAdUnitType.h"
#include "sdk/Ads/Units/IClientAdUnit.h"
#include "sdk/Ads/Units/IOnClientAdUnit.h"

class OwnLoaders {
 public:
  using Factory = std::function<std::unique_ptr<IClientAdUnit>(EAdUnitType::E _kind, IOnClientAdUnit* _onClientAdUnit)>;
  // An empty factory removes it.
  static void Install(Factory factory);
  // The loader of `_kind` reporting to `_onClientAdUnit`; nullptr without a factory.
  static std::unique_ptr<IClientAdUnit> Create(EAdUnitType::E _kind, IOnClientAdUnit* _onClientAdUnit);
};
