#include "engine/render/Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Split.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Graphics.h"
#include "engine/render/Utf8.h"

namespace eng {
namespace {

constexpr int kMaxRasterSize = 400;

float AnchorX(TextAnchor a) {
  int col = int(a) % 3;
  return col == 0 ? 0.0f : col == 1 ? -0.5f : -1.0f;
}
float AnchorY(TextAnchor a) {
  int row = int(a) / 3;
  return row == 0 ? -1.0f : row == 1 ? -0.5f : 0.0f;
}
float AlignShare(TextAlignment a) { return a == TextAlignment::Left ? 0.0f : a == TextAlignment::Center ? 0.5f : 1.0f; }

void DrawGlyph(TTF_Font* font, char32_t c, SDL_Surface* block, int x, int y) {
  SDL_Surface* glyph = TTF_RenderGlyph32_Blended(font, Uint32(c), {255, 255, 255, 255});
  if (!glyph) return;
  SDL_SetSurfaceBlendMode(glyph, SDL_BLENDMODE_BLEND);
  SDL_Rect at{x, y, glyph->w, glyph->h};
  SDL_BlitSurface(glyph, nullptr, block, &at);
  SDL_FreeSurface(glyph);
}

// A piece of a line drawn one way: glyph by glyph (fonts may change from one
// to the next), or shaped whole in one font. Spaces and ASCII punctuation stay
// in the shaped run they follow, so that a phrase of Arabic is one run.
struct Run {
  std::u32string chars;
  Font* font = nullptr;
  Shaping shaping = Shaping::None;
};

bool Neutral(char32_t c) { return c < 0x80 && !std::isalnum(int(c)); }

std::vector<Run> RunsOf(const FontChain& chain, const std::string& line) {
  std::vector<Run> runs;
  for (char32_t c : DecodeUtf8(line)) {
    Shaping shaping = ShapingOf(c);
    Font* font = shaping == Shaping::None ? nullptr : chain.For(c);
    Run* last = runs.empty() ? nullptr : &runs.back();
    bool joins = last && (last->shaping == Shaping::None ? shaping == Shaping::None
                                                         : (shaping == last->shaping && font == last->font) ||
                                                               (Neutral(c) && last->font && last->font->HasGlyph(c)));
    if (!joins) runs.push_back({{}, font, shaping});
    runs.back().chars += c;
  }
  return runs;
}

float RunPixels(const FontChain& chain, const Run& run, int size, FontStyle style) {
  if (run.shaping != Shaping::None)
    return FontChain::ShapedWidth(run.font, EncodeUtf8(run.chars), run.chars[0], size, style);
  float sum = 0;
  for (char32_t c : run.chars) sum += chain.Advance(c, size, style);
  return sum;
}

float LineWidth(const FontChain& chain, const std::vector<Run>& runs, int size, FontStyle style) {
  float sum = 0;
  for (const Run& r : runs) sum += RunPixels(chain, r, size, style);
  return sum;
}

// Drawn with its baseline on the line's (the run's face may stand taller than the chain's first font).
void DrawShaped(const Run& run, int size, FontStyle style, SDL_Surface* block, int x, int baseline) {
  TTF_Font* f = run.font ? run.font->At(size, style) : nullptr;
  if (!f) return;
  FontChain::ShapedWidth(run.font, "", run.chars[0], size, style);  // sets the run's direction and script
  SDL_Surface* shaped = TTF_RenderUTF8_Blended(f, EncodeUtf8(run.chars).c_str(), {255, 255, 255, 255});
  if (!shaped) return;
  SDL_SetSurfaceBlendMode(shaped, SDL_BLENDMODE_BLEND);
  SDL_Rect at{x, baseline - TTF_FontAscent(f), shaped->w, shaped->h};
  SDL_BlitSurface(shaped, nullptr, block, &at);
  SDL_FreeSurface(shaped);
}

// How far a line's shaped runs reach below the chain's own descent, in pixels.
int ExtraDescent(const std::vector<std::vector<Run>>& lines, int chainDescent, int size, FontStyle style) {
  int extra = 0;
  for (const auto& line : lines)
    for (const Run& r : line)
      if (TTF_Font* f = r.shaping != Shaping::None && r.font ? r.font->At(size, style) : nullptr)
        extra = std::max(extra, -TTF_FontDescent(f) - chainDescent);
  return extra;
}

}  // namespace

Text::Text() = default;
Text::~Text() { Release(); }

void Text::Release() {
  if (texture_ && generation_ == Graphics::generation()) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  key_.clear();
}

FontChain Text::Chain() const { return FontChain(Font::Get(font)); }

float Text::Advance(char32_t c) const { return Chain().Advance(c, fontSize, style); }

float Text::LinePixels(const std::string& line) const {
  FontChain chain = Chain();
  return LineWidth(chain, RunsOf(chain, line), fontSize, style);
}

float Text::WorldPerPixelX() const { return characterSize * 0.1f * std::abs(transform().lossyScale().x); }
float Text::WorldPerPixelY() const { return characterSize * 0.1f * std::abs(transform().lossyScale().y); }

std::vector<std::string> Text::Lines() const {
  std::vector<std::string> paragraphs = Split(text, '\n');
  if (wrapWidth <= 0 || WorldPerPixelX() <= 0) return paragraphs;
  float limit = wrapWidth / WorldPerPixelX();
  std::vector<std::string> out;
  for (const std::string& p : paragraphs) {
    std::string line;
    for (const std::string& word : Split(p, ' ')) {
      std::string candidate = line.empty() ? word : line + " " + word;
      // A word longer than the width keeps a line of its own.
      if (!line.empty() && LinePixels(candidate) > limit) {
        out.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
    }
    out.push_back(line);
  }
  return out;
}

float Text::width() const {
  float widest = 0;
  for (const std::string& l : Lines()) widest = std::max(widest, LinePixels(l));
  return widest * WorldPerPixelX();
}

float Text::height() const {
  if (text.empty()) return 0;
  auto n = float(Lines().size());
  return n * float(Chain().LineSkip(fontSize, style)) * lineSpacing * WorldPerPixelY();
}

SDL_Surface* Text::RenderLines(const std::vector<std::string>& lines, int size) const {
  FontChain chain = Chain();
  std::vector<std::vector<Run>> runs;
  std::vector<float> widths;
  float widest = 1;
  for (const auto& l : lines) {
    runs.push_back(RunsOf(chain, l));
    widths.push_back(LineWidth(chain, runs.back(), size, style));
    widest = std::max(widest, widths.back());
  }
  int skip = chain.LineSkip(size, style);
  float step = float(skip) * lineSpacing;
  int ascent = chain.Ascent(size, style);
  int h = std::max(1, int(std::ceil(step * float(lines.size() - 1))) + skip) +
          ExtraDescent(runs, skip - ascent, size, style);
  // Italic glyphs lean past their advance.
  bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
  int w = int(std::ceil(widest)) + (italic ? size / 4 : 0);
  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) return nullptr;
  SDL_FillRect(block, nullptr, 0x00FFFFFF);
  // Glyph by glyph at the summed advances (shaped runs whole, at their shaped
  // width), so the drawn text is exactly as wide as it measures. Over white
  // with no alpha, blending keeps the glyphs white and joins their coverage
  // where neighbours overlap. A line with right-to-left runs reads from the right.
  for (size_t i = 0; i < lines.size(); ++i) {
    float x = (widest - widths[i]) * AlignShare(alignment);
    int y = int(std::lround(step * float(i)));
    std::vector<Run>& line = runs[i];
    if (std::any_of(line.begin(), line.end(), [](const Run& r) { return r.shaping == Shaping::RightToLeft; }))
      std::reverse(line.begin(), line.end());
    for (const Run& run : line) {
      if (run.shaping != Shaping::None) {
        DrawShaped(run, size, style, block, int(std::lround(x)), y + ascent);
        x += RunPixels(chain, run, size, style);
        continue;
      }
      for (char32_t c : run.chars) {
        Font* f = chain.For(c);
        TTF_Font* tf = f ? f->At(size, style) : nullptr;
        if (tf && c != U' ') DrawGlyph(tf, c, block, int(std::lround(x)), y);
        x += chain.Advance(c, size, style);
      }
    }
  }
  return block;
}

bool Text::Rebuild(int size) {
  // The object's scale changes the lines only when they wrap.
  float wrapScale = wrapWidth > 0 ? WorldPerPixelX() : 0;
  std::string key = Log::Cat(text, '\x1f', font, '\x1f', fontSize, '\x1f', int(style), '\x1f', size, '\x1f',
                             int(alignment), '\x1f', lineSpacing, '\x1f', wrapWidth, '\x1f', wrapScale);
  if (key == key_ && texture_ && generation_ == Graphics::generation()) return true;
  Release();
  generation_ = Graphics::generation();
  SDL_Surface* block = RenderLines(Lines(), size);
  if (!block) return false;
  texture_ = SDL_CreateTextureFromSurface(Graphics::renderer(), block);
  texW_ = block->w;
  texH_ = block->h;
  SDL_FreeSurface(block);
  if (!texture_) return false;
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
  key_ = key;
  rasterSize_ = size;
  return true;
}

void Text::Draw(const DrawContext& context) {
  if (text.empty() || fontSize <= 0 || color.a <= 0) return;
  ScreenFrame frame = context.FrameOf(transform());
  if (frame.degenerate()) return;
  float localPerFontPixel = characterSize * 0.1f;
  // Rasterised at the size it appears on screen, in steps of about 9 %, so a
  // scale animation does not render the text anew every frame.
  float onScreen = std::max(2.0f, float(fontSize) * localPerFontPixel * frame.unitY);
  float stepped = std::exp2(std::round(std::log2(onScreen) * 8) / 8);
  int size = std::clamp(int(std::lround(stepped)), 2, kMaxRasterSize);
  if (!Rebuild(size)) return;
  float localPerRasterPixel = float(fontSize) * localPerFontPixel / float(rasterSize_);
  float w = float(texW_) * localPerRasterPixel, h = float(texH_) * localPerRasterPixel;
  // Upper anchors put the top at the origin, lower ones the bottom.
  float x0 = AnchorX(anchor) * w, y0 = AnchorY(anchor) * h;
  DrawContext::DrawQuad(texture_, {0, 0, texW_, texH_}, frame, {x0, y0, x0 + w, y0 + h}, false, false, color);
}

}  // namespace eng
