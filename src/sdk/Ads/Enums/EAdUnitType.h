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
  // -2 and 0..4 stay themselves; every other value (-1 included) is _ERROR.
  static E GetName(int32_t value);
  static int32_t GetIndex(E kind) { return GetName(kind); }
  // The enumerator's own name ("_BANNER"), as reports name a kind; "_ERROR" for other values.
  static std::string ToString(E kind);
};
