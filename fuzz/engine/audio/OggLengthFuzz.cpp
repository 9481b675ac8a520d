// The Ogg Vorbis header reader: any bytes give a length of 0 or more seconds, or a reason.
#include <cmath>
#include <cstdint>

#include "FuzzCheck.h"
#include "engine/audio/SoundFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto seconds = eng::SoundFile::OggLength(fuzz::Text(data, size), error);
  fuzz::Check(seconds ? std::isfinite(*seconds) && *seconds >= 0 : !error.empty(), "a length or a reason");
  return 0;
}
