/*
 * Draws all come from one 256-bit state shared by the process, which g_init fills from seed 0
 * during static initialisation, so a run that never calls Seed repeats the same sequence.
 */
#include "engine/core/Random.h"

namespace eng {
namespace {
// xoshiro256** seeded through splitmix64.
uint64_t g_s[4];

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

struct Init {
  Init() { Random::Seed(0); }
} g_init;
}  // namespace

void Random::Seed(uint64_t seed) {
  for (auto& s : g_s) s = SplitMix(seed);
}

uint64_t Random::Next64() {
  uint64_t result = Rotl(g_s[1] * 5, 7) * 9;
  uint64_t t = g_s[1] << 17;
  g_s[2] ^= g_s[0];
  g_s[3] ^= g_s[1];
  g_s[1] ^= g_s[2];
  g_s[0] ^= g_s[3];
  g_s[2] ^= t;
  g_s[3] = Rotl(g_s[3], 45);
  return result;
}

int32_t Random::Range(int32_t min, int32_t max) {
  if (max <= min) return min;
  // Widened first because max - min can overflow 32 bits, as with INT32_MIN to INT32_MAX.
  uint64_t span = uint64_t(int64_t(max) - int64_t(min));
  // Rejection keeps every value equally likely.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  // For span 10 the limit is UINT64_MAX - 5, a multiple of 10, so each remainder is equally
  // frequent below it.
  do r = Next64();
  while (r >= limit);
  return int32_t(int64_t(min) + int64_t(r % span));
}

// The top 24 bits (0 to 16777215) fit a float exactly, and dividing by 16777215 makes both 0 and 1
// reachable.
float Random::Value() { return float(Next64() >> 40) / float((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace eng
