#include "sdk/Net/RetryBackoff.h"

#include <algorithm>
#include <cmath>

RetryBackoff::RetryBackoff(float firstSeconds, uint64_t seed) : first_(firstSeconds), random_(seed) {}

float RetryBackoff::Failed() {
  ++failures_;
  if (failures_ == 1) return first_;
  float full = std::min(first_ * std::ldexp(1.0f, std::min(failures_ - 1, 30)), kCapSeconds);
  // 53 random bits as a fraction in [0, 1): the same on every standard library.
  double share = double(random_() >> 11) * 0x1.0p-53;
  return full * float(0.5 + 0.5 * share);
}
