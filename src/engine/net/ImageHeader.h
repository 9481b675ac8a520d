#pragma once
// The width and height a PNG or JPEG declares, read from its header (the PNG's IHDR, the
// JPEG's start-of-frame) without decoding anything, so a picture can be refused by its size
// before the decoder allocates for it.

#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct ImageHeader {
  enum class Kind { Png, Jpeg };
  Kind kind = Kind::Png;
  int width = 0;
  int height = 0;

  // nullopt (and why in `error`) for data that is neither, or whose header is cut short.
  static std::optional<ImageHeader> Read(std::string_view data, std::string& error);
};

}  // namespace eng
