/*
 * Names a price by table lookup after GetName has narrowed it, so 5 is looked up as _ERROR.
 */
#include "sdk/Ads/Enums/EAdUnitPrice.h"

#include <utility>

#include "sdk/Ads/Enums/EnumText.h"

namespace {
using E = EAdUnitPrice::E;
constexpr std::pair<E, const char*> kNames[] = {
    {E::_LOW, "_LOW"}, {E::_MEDIUM, "_MEDIUM"}, {E::_HIGH, "_HIGH"}, {E::_ERROR, "_ERROR"}};
}  // namespace

std::string EAdUnitPrice::ToString(E price) { return EnumText::Find(kNames, GetName(price), "_ERROR"); }
