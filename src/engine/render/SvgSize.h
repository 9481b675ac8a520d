#pragma once
// The size an SVG document declares on its root element, in pixels at 96 dpi
// as the rasteriser reads it: width and height in absolute units, each one
// else taken from the viewBox. Read from the text, so that no picture is
// rasterised just to learn its size and an oversized one is refused before a
// single pixel is made.

#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct SvgSize {
  float width = 0, height = 0;

  // nullopt, with the reason in `why`, when the root declares no usable size.
  static std::optional<SvgSize> Read(std::string_view svg, std::string& why);
};

}  // namespace eng
