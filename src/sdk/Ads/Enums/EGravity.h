#pragma once
// Screen anchor of banners and the game top.

#include <cstdint>

struct EGravity {
  enum E : int32_t { TOP = 0, BOTTOM = 1, TOP_LEFT = 2, TOP_RIGHT = 3, BOTTOM_LEFT = 4, BOTTOM_RIGHT = 5 };
};
