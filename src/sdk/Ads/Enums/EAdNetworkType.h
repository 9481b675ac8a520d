#pragma once
// The ad networks. 0, 1, 2 and 9 are the SDK's own network; 3 to 8 are served by the plug-in.

#include <cstdint>
#include <string>

struct EAdNetworkType {
  enum E : int32_t {
    _CROSS_PROMOTION = 0,
    _EXCHANGE = 1,
    _TAMBRO_ADVERTISING = 2,
    _ADMOB = 3,
    _FACEBOOK = 4,
    _ENGINE_ADS = 5,
    _HUADS = 6,
    _APPLOVIN = 7,
    _IRON_SOURCE = 8,
    _GAME_OFFERS = 9,
    _ERROR = -99,
  };
  // 0..9 stay themselves; every other value is _ERROR.
  static E GetName(int32_t value) { return value >= 0 && value <= 9 ? static_cast<E>(value) : _ERROR; }
  static int32_t GetIndex(E network) { return GetName(network); }
  // The enumerator's name ("_ADMOB"); "_ERROR" for other values.
  static std::string ToString(E network);
  // Whether the SDK draws the network's creatives itself (0, 1, 2 and 9).
  static bool IsOwn(E network) {
    return network == _CROSS_PROMOTION || network == _EXCHANGE || network == _TAMBRO_ADVERTISING ||
           network == _GAME_OFFERS;
  }
};
