#pragma once
// The facade's switches by ad kind and by network, as rule building asks for them.

#include "sdk/Ads/Enums/EAdNetworkType.h"
#include "sdk/Ads/Enums/EAdUnitType.h"
#include "sdk/IVivuriDev.h"

namespace AdsSwitches {

// Whether a kind 0..3 is in use; false for other kinds and without a facade.
bool IsUse(const IVivuriDevGet* facade, EAdUnitType::E kind);
// Whether rules of a network may be created; false for _ERROR and without a facade.
bool IsNetworkOn(const IVivuriDevGet* facade, EAdNetworkType::E network);

}  // namespace AdsSwitches
