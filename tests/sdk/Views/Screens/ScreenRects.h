#pragma once
// What the SDK screens' layout tests measure: world rectangles, the screen
// sizes every screen must fit, and whether the fonts draw a language's text.

#include <cstdint>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/Text.h"
#include "engine/render/Utf8.h"

namespace test {

inline constexpr std::pair<int, int> kScreenSizes[] = {{1280, 720}, {2400, 1080}, {1024, 768}, {1000, 1000},
                                                       {720, 1280}, {1080, 2400}, {768, 1024}};

struct Rect {
  float left, bottom, right, top;
  bool Holds(const Rect& r) const {
    constexpr float e = 1e-4f;
    return r.left >= left - e && r.right <= right + e && r.bottom >= bottom - e && r.top <= top + e;
  }
};

inline Rect Around(eng::Vec3 p, float w, float h) { return {p.x - w / 2, p.y - h / 2, p.x + w / 2, p.y + h / 2}; }

// Every character but spaces has a font in the text's chain.
inline bool Drawable(const std::string& s, const eng::Text& t) {
  eng::FontChain chain(eng::Font::Get(t.font));
  for (char32_t c : eng::DecodeUtf8(s))
    if (c != ' ' && !chain.For(c)) return false;
  return true;
}

// Says which languages a layout test left out because the fonts lack their characters.
inline void NoteSkipped(const std::vector<int32_t>& skipped) {
  if (skipped.empty()) return;
  std::string list;
  for (int32_t id : skipped) list += " " + std::to_string(id);
  std::cout << "[ note ] not checked, the fonts lack their characters:" << list << "\n";
}

}  // namespace test
