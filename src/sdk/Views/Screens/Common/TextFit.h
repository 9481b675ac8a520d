#pragma once
// A text that does not fit its box gets a smaller font instead of running out of it.

namespace eng {
class Text;
}

class TextFit {
 public:
  // Font size scaled down (never up) so that the text's width is at most `width`.
  static void ShrinkToWidth(eng::Text& text, float width);
  // Two texts that stand side by side shrink by one factor, so that their widths add up to at most `width`.
  static void ShrinkPairToWidth(eng::Text& a, eng::Text& b, float width);
};
