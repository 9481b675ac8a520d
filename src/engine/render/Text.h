#pragma once
// Drawn text: a string in a font at a font size (pixels) and style, scaled
// into the world by the character size (one font pixel is characterSize *
// 0.1 local units), anchored and aligned, coloured. With a wrap width the
// text is a block that breaks lines at spaces and reports its height.
//
// Widths follow the views' rule: the sum of each character's advance at the
// font size (0 for a character no font of the chain has), times character
// size, times |world scale x|, times 0.1. A shaped run (Arabic, Thai; see
// Font.h) counts with its shaped width, as it is drawn.

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace eng {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class TextAlignment { Left, Center, Right };

class Text : public Renderer {
 public:
  Text();
  ~Text() override;

  std::string text;
  std::string font = "DejaVuSans";
  int fontSize = 40;
  float characterSize = 0.05f;
  FontStyle style = FontStyle::Normal;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  TextAlignment alignment = TextAlignment::Center;
  Color color;
  float lineSpacing = 1;
  float wrapWidth = 0;  // world units; 0 keeps lines as written

  // Advance of one character in pixels at the font size.
  float Advance(char32_t c) const;
  // Sum of the advances of a line, in pixels at the font size.
  float LinePixels(const std::string& line) const;
  // The lines as drawn: split at line breaks and, with a wrap width, at spaces.
  std::vector<std::string> Lines() const;
  // World size of the block as drawn.
  float width() const;
  float height() const;

  void Draw(const DrawContext& context) override;

 private:
  float WorldPerPixelX() const;
  float WorldPerPixelY() const;
  FontChain Chain() const;
  bool Rebuild(int rasterSize);
  SDL_Surface* RenderLines(const std::vector<std::string>& lines, int rasterSize) const;
  void Release();

  std::string key_;
  SDL_Texture* texture_ = nullptr;
  int texW_ = 0, texH_ = 0, rasterSize_ = 0;
  uint64_t generation_ = 0;
};

}  // namespace eng
