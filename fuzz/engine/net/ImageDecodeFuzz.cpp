// Picture decoding of downloaded bytes: anything is refused with a reason or gives a texture
// of the size its header declared, never above the side limit.
#include <cstdint>

#include "FuzzCheck.h"
#include "engine/net/ImageDecode.h"
#include "engine/net/ImageHeader.h"

// SDL_image's decoders lose 16 bytes on some broken files (inside the library, nothing of
// ours holds them); the leak check would stop at the first such file and find nothing else.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2_image\nleak:libSDL2-2.0"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes = fuzz::Text(data, size);
  std::string error;
  auto texture = eng::DecodeImage(bytes, error);
  fuzz::Check(texture || !error.empty(), "a texture or a reason");
  if (!texture) return 0;
  std::string why;
  auto header = eng::ImageHeader::Read(bytes, why);
  fuzz::Check(header && texture->width() == float(header->width) && texture->height() == float(header->height),
              "the texture has the header's size");
  fuzz::Check(header->width <= eng::kMaxImageSide && header->height <= eng::kMaxImageSide, "within the side limit");
  return 0;
}
