#pragma once
// The one random generator of the process. Seedable, and the same sequence on
// every platform (its own generator and range mapping, not the standard
// library's distributions, whose results differ between implementations).

#include <cstdint>

namespace eng {

class Random {
 public:
  static void Seed(uint64_t seed);
  // Integer uniformly from [min, max); min when max <= min.
  static int32_t Range(int32_t min, int32_t max);
  // Float uniformly from [min, max].
  static float Range(float min, float max);
  // Float from [0, 1].
  static float Value();
  static uint64_t Next64();
};

}  // namespace eng
