// The particle parameter reader: any text gives parameters within their limits.
#include <cstdint>

#include "FuzzCheck.h"
#include "engine/render/ParticleSystem.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto p = eng::ParticleParams::FromText(fuzz::Text(data, size), "Fuzz/Particles");
  fuzz::Check(p.max >= 0 && p.max <= 10000, "max within 0..10000");
  fuzz::Check(p.burst >= 0 && p.burst <= 10000, "burst within 0..10000");
  fuzz::Check(p.rate >= 0, "rate of 0 or more");
  return 0;
}
