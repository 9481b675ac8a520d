#include "sdk/Views/Screens/Common/TextFit.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Text.h"
#include "sdk/Views/TambroViews.h"

namespace {
// Advances do not scale exactly with the font size (hinting), so step down until it fits.
void ShrinkBy(eng::Text& a, eng::Text* b, float width) {
  auto total = [&a, b] { return TambroViews::WidthOf(a) + (b ? TambroViews::WidthOf(*b) : 0.0f); };
  for (int guard = 0; guard < 8; ++guard) {
    float w = total();
    if (w <= width || a.fontSize <= 1) return;
    float factor = width / w;
    a.fontSize = std::max(1, std::min(a.fontSize - 1, int(std::floor(float(a.fontSize) * factor))));
    if (b) b->fontSize = std::max(1, std::min(b->fontSize - 1, int(std::floor(float(b->fontSize) * factor))));
  }
}
}  // namespace

void TextFit::ShrinkToWidth(eng::Text& text, float width) { ShrinkBy(text, nullptr, width); }

void TextFit::ShrinkPairToWidth(eng::Text& a, eng::Text& b, float width) { ShrinkBy(a, &b, width); }
