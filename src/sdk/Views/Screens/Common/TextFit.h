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
  // The text on one line, or broken in two (at a space; anywhere in a text without spaces) when one
  // is too wide, at the largest font size (never larger than set) at which the lines fit `width` and
  // together `height`. Never below `minFont`: there the second line ends with an ellipsis instead.
  static void FitTwoLines(eng::Text& text, float width, float height, int minFont);
};
