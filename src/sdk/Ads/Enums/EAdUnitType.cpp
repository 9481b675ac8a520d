/*
 * Converts ad kinds to their texts and names, and checks raw numbers against the same tables.
 */
#include "sdk/Ads/Enums/EAdUnitType.h"

#include <utility>

#include "sdk/Ads/Enums/EnumText.h"

namespace {
using E = EAdUnitType::E;
// Also serves GetName as the list of valid kinds, so an entry added here makes its number valid.
constexpr std::pair<E, const char*> kTexts[] = {
    {E::_SELECT, "SELECT"}, {E::_BANNER, "Banner"},    {E::_INTERSTITIAL, "Interstitial"},
    {E::_REWARD, "Reward"}, {E::_GAME_TOP, "gametop"}, {E::_GAME_LIST, "gamelist"},
};
constexpr std::pair<E, const char*> kNames[] = {
    {E::_SELECT, "_SELECT"}, {E::_BANNER, "_BANNER"},     {E::_INTERSTITIAL, "_INTERSTITIAL"},
    {E::_REWARD, "_REWARD"}, {E::_GAME_TOP, "_GAME_TOP"}, {E::_GAME_LIST, "_GAME_LIST"},
    {E::_ERROR, "_ERROR"},
};
}  // namespace

std::string EAdUnitType::GetString(E kind) { return EnumText::Find(kTexts, kind, "Error"); }

// Looks the number up instead of testing a range, because the valid values have a gap: -2 and 0
// pass, -1 does not.
EAdUnitType::E EAdUnitType::GetName(int32_t value) {
  return EnumText::Has(kTexts, value) ? static_cast<E>(value) : _ERROR;
}

std::string EAdUnitType::ToString(E kind) { return EnumText::Find(kNames, GetName(kind), "_ERROR"); }
