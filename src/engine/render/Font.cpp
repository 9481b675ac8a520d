#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace eng {
namespace {

// Sizes kept open per font before they are all closed again.
constexpr size_t kMaxSizes = 24;

std::unordered_map<std::string, std::shared_ptr<Font>>& Cache() {
  static std::unordered_map<std::string, std::shared_ptr<Font>> cache;
  return cache;
}

std::vector<std::shared_ptr<Font>>& FallbackList() {
  static std::vector<std::shared_ptr<Font>> list = [] {
    std::vector<std::shared_ptr<Font>> l;
    if (auto f = Font::Get("DejaVuSans")) l.push_back(f);
    return l;
  }();
  return list;
}

std::string FindFontFile(const std::string& name) {
  std::error_code ec;
  if (name.ends_with(".ttf") && std::filesystem::is_regular_file(name, ec)) return name;
  if (Resources::IsSafePath("Fonts/" + name)) {
    auto res = Resources::Root() / ("Fonts/" + name + ".ttf");
    if (std::filesystem::is_regular_file(res, ec)) return res.string();
  }
  auto system = std::filesystem::path("/usr/share/fonts/truetype/dejavu") / (name + ".ttf");
  if (std::filesystem::is_regular_file(system, ec)) return system.string();
  return {};
}

bool StartTtf() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() == 0) return true;
  Log::Error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  return false;
}

}  // namespace

Font::Font(std::string name, std::string file) : name_(std::move(name)), file_(std::move(file)) {
  if (!file_.ends_with(".ttf")) return;
  std::string stem = file_.substr(0, file_.size() - 4);
  const std::vector<std::string> suffixes[4] = {
      {}, {"-Bold"}, {"-Oblique", "-Italic"}, {"-BoldOblique", "-BoldItalic"}};
  for (int style = 1; style < 4; ++style)
    for (const std::string& suffix : suffixes[style]) {
      std::error_code ec;
      if (styled_[style].empty() && std::filesystem::is_regular_file(stem + suffix + ".ttf", ec))
        styled_[style] = stem + suffix + ".ttf";
    }
}

std::shared_ptr<Font> Font::Get(const std::string& name) {
  auto it = Cache().find(name);
  if (it != Cache().end()) return it->second;
  std::string file = FindFontFile(name);
  std::shared_ptr<Font> f;
  if (file.empty())
    Log::Error("font not found: " + name);
  else
    f.reset(new Font(name, file));
  Cache()[name] = f;
  return f;
}

void Font::SetFallbacks(const std::vector<std::string>& names) {
  auto& list = FallbackList();
  list.clear();
  for (const auto& n : names)
    if (auto f = Get(n)) list.push_back(f);
}

const std::vector<std::shared_ptr<Font>>& Font::Fallbacks() { return FallbackList(); }

Font::~Font() {
  if (TTF_WasInit())
    for (auto& [key, f] : sizes_) TTF_CloseFont(f);
}

TTF_Font* Font::At(int pixelSize, FontStyle style) {
  if (pixelSize < 1 || !StartTtf()) return nullptr;
  auto key = std::make_pair(pixelSize, int(style));
  auto it = sizes_.find(key);
  if (it != sizes_.end()) return it->second;
  if (sizes_.size() >= kMaxSizes) {
    for (auto& [k, f] : sizes_) TTF_CloseFont(f);
    sizes_.clear();
  }
  const std::string& own = styled_[int(style)];
  const std::string& file = own.empty() ? file_ : own;
  TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
  if (!f) {
    Log::Error("cannot open font " + file + ": " + TTF_GetError());
    return nullptr;
  }
  int s = TTF_STYLE_NORMAL;
  if (own.empty() && (style == FontStyle::Bold || style == FontStyle::BoldAndItalic)) s |= TTF_STYLE_BOLD;
  if (own.empty() && (style == FontStyle::Italic || style == FontStyle::BoldAndItalic)) s |= TTF_STYLE_ITALIC;
  TTF_SetFontStyle(f, s);
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  sizes_[key] = f;
  return f;
}

bool Font::HasGlyph(char32_t c) {
  TTF_Font* f = At(32, FontStyle::Normal);
  return f && TTF_GlyphIsProvided32(f, Uint32(c)) != 0;
}

FontChain::FontChain(std::shared_ptr<Font> primary) {
  if (primary) fonts_.push_back(std::move(primary));
  for (const auto& f : Font::Fallbacks())
    if (fonts_.empty() || f != fonts_.front()) fonts_.push_back(f);
}

Font* FontChain::For(char32_t c) const {
  for (const auto& f : fonts_)
    if (f->HasGlyph(c)) return f.get();
  return nullptr;
}

float FontChain::Advance(char32_t c, int size, FontStyle style) const {
  Font* font = For(c);
  TTF_Font* f = font ? font->At(size, style) : nullptr;
  int advance = 0;
  if (!f || TTF_GlyphMetrics32(f, Uint32(c), nullptr, nullptr, nullptr, nullptr, &advance) != 0) return 0;
  return float(advance);
}

int FontChain::LineSkip(int size, FontStyle style) const {
  TTF_Font* f = fonts_.empty() ? nullptr : fonts_.front()->At(size, style);
  return f ? TTF_FontLineSkip(f) : size;
}

int FontChain::Ascent(int size, FontStyle style) const {
  TTF_Font* f = fonts_.empty() ? nullptr : fonts_.front()->At(size, style);
  return f ? TTF_FontAscent(f) : size;
}

}  // namespace eng
