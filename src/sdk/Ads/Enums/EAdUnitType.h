#pragma once
// The ad kinds. Their texts name stored keys, so they never change.

#include <cstdint>
#include <string>

struct EAdUnitType {
  enum E : int32_t {
    _SELECT = -2,  // every kind at once
    _BANNER = 0,
    _INTERSTITIAL = 1,
    _REWARD = 2,
    _GAME_TOP = 3,
    _GAME_LIST = 4,
    _ERROR = -99,
  };
  // "Banner", "Interstitial", ...; "Error" for anything outside -2..4 and for -1.
  static std::string GetString(E kind);
};
