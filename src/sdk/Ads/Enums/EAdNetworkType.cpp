/*
 * Turns a network into its enumerator's name by table lookup. GetName runs first, so a number such
 * as 12 becomes _ERROR and finds that entry.
 */
#include "sdk/Ads/Enums/EAdNetworkType.h"

#include <utility>

#include "sdk/Ads/Enums/EnumText.h"

namespace {
using E = EAdNetworkType::E;
// A network missing from this table would print as "_ERROR".
constexpr std::pair<E, const char*> kNames[] = {
    {E::_CROSS_PROMOTION, "_CROSS_PROMOTION"},
    {E::_EXCHANGE, "_EXCHANGE"},
    {E::_TAMBRO_ADVERTISING, "_TAMBRO_ADVERTISING"},
    {E::_ADMOB, "_ADMOB"},
    {E::_FACEBOOK, "_FACEBOOK"},
    {E::_ENGINE_ADS, "_ENGINE_ADS"},
    {E::_HUADS, "_HUADS"},
    {E::_APPLOVIN, "_APPLOVIN"},
    {E::_IRON_SOURCE, "_IRON_SOURCE"},
    {E::_GAME_OFFERS, "_GAME_OFFERS"},
    {E::_ERROR, "_ERROR"},
};
}  // namespace

std::string EAdNetworkType::ToString(E network) { return EnumText::Find(kNames, GetName(network), "_ERROR"); }
