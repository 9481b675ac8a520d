#include "sdk/Ads/Enums/EAdUnitType.h"

std::string EAdUnitType::GetString(E kind) {
  switch (kind) {
    case _SELECT:
      return "SELECT";
    case _BANNER:
      return "Banner";
    case _INTERSTITIAL:
      return "Interstitial";
    case _REWARD:
      return "Reward";
    case _GAME_TOP:
      return "gametop";
    case _GAME_LIST:
      return "gamelist";
    default:
      return "Error";
  }
}
