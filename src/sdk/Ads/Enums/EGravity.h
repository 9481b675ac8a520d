#pragma once
// Screen anchor of banners and the game top.

#include <cstdint>
#include <string>

struct EGravity {
  enum E : int32_t { TOP = 0, BOTTOM = 1, TOP_LEFT = 2, TOP_RIGHT = 3, BOTTOM_LEFT = 4, BOTTOM_RIGHT = 5 };
  // "TOP", "BOTTOM", ...; "" for a value outside 0..5.
  static std::string ToString(E gravity) {
    static constexpr const char* kNames[] = {"TOP", "BOTTOM", "TOP_LEFT", "TOP_RIGHT", "BOTTOM_LEFT", "BOTTOM_RIGHT"};
    return gravity >= TOP && gravity <= BOTTOM_RIGHT ? kNames[gravity] : "";
  }
};
