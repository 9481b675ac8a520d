// The sprite sidecar reader: a sidecar it accepts has a positive density.
#include <cstdint>

#include "FuzzCheck.h"
#include "engine/render/Sprite.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto side = eng::SpriteSidecar::Parse(fuzz::Text(data, size), error);
  fuzz::Check(side ? side->ppu > 0 : !error.empty(), "a positive density or a reason");
  return 0;
}
