#pragma once
// TrueType fonts over SDL_ttf, opened by name: "DejaVuSans" is looked up as
// resource "Fonts/<name>.ttf", then in the system's DejaVu folder; a path
// to a .ttf file works too. Characters a font lacks are drawn by the first
// fallback font that has them (DejaVu: Latin, Cyrillic, Greek). Bold and
// italic use the family's own files ("<name>-Bold.ttf", "-Oblique", "-Italic")
// when it has them, and are made from the regular face otherwise.
//
// Scripts DejaVu lacks or cannot join have faces of their own in the resource
// tree, used for their characters before any font of a chain: "Fonts/NotoSansArabic",
// "Fonts/NotoSansThai", "Fonts/NotoSansCJK" (kana, Han and Hangul). Arabic and
// Thai are shaped (HarfBuzz through SDL_ttf): their runs are measured and drawn
// whole, Arabic right to left.

#include <map>
#include <memory>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace eng {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// How a character's run is laid out: glyph by glyph, or shaped left to right or right to left.
enum class Shaping { None, LeftToRight, RightToLeft };
Shaping ShapingOf(char32_t c);
// The ISO 15924 script a shaped character is shaped as ("Arab", "Thai"), or nullptr.
const char* ShapingScript(char32_t c);

class Font {
 public:
  // Cached; nullptr (and a log line) when no file is found.
  static std::shared_ptr<Font> Get(const std::string& name);
  static void SetFallbacks(const std::vector<std::string>& names);
  static const std::vector<std::shared_ptr<Font>>& Fallbacks();

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& name() const { return name_; }
  bool HasGlyph(char32_t c);
  // The font at a pixel size and style; nullptr when it cannot be opened.
  TTF_Font* At(int pixelSize, FontStyle style);

 private:
  Font(std::string name, std::string file);
  std::string name_, file_;
  std::string styled_[4];  // a family's own bold and italic files, where it has them
  std::map<std::pair<int, int>, TTF_Font*> sizes_;
};

// A font followed by the fallbacks: which font draws a character, and metrics.
class FontChain {
 public:
  explicit FontChain(std::shared_ptr<Font> primary);
  // The font that draws `c`: its script's own face, else the first of the chain that has it; nullptr if none.
  Font* For(char32_t c) const;
  // Horizontal advance in pixels at `size`; 0 when no font has the character.
  float Advance(char32_t c, int size, FontStyle style) const;
  // Distance between baselines in pixels.
  int LineSkip(int size, FontStyle style) const;
  int Ascent(int size, FontStyle style) const;
  // Width in pixels of a shaped run of `font` (all of whose characters share one script), as drawn.
  static float ShapedWidth(Font* font, const std::string& utf8, char32_t first, int size, FontStyle style);

 private:
  std::vector<std::shared_ptr<Font>> fonts_;
};

}  // namespace eng
