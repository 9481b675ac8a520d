/*
 * Opens fonts by name, caches them and picks which one draws a character. Font::Get resolves a
 * name to a file once; Font::At opens that file at a pixel size and style when first asked. A
 * FontChain copies the fallback list when it is built, tries ScriptFace before its own fonts, and
 * measures through At. The caches are shared without locks, so calls must not overlap between
 * threads.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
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

// Starts with DejaVuSans, when found, until SetFallbacks replaces it.
std::vector<std::shared_ptr<Font>>& FallbackList() {
  static std::vector<std::shared_ptr<Font>> list = [] {
    std::vector<std::shared_ptr<Font>> l;
    if (auto f = Font::Get("DejaVuSans")) l.push_back(f);
    return l;
  }();
  return list;
}

bool InRange(char32_t c, char32_t a, char32_t b) { return c >= a && c <= b; }

bool IsArabic(char32_t c) {
  return InRange(c, 0x0600, 0x06FF) || InRange(c, 0x0750, 0x077F) || InRange(c, 0xFB50, 0xFDFF) ||
         InRange(c, 0xFE70, 0xFEFF);
}
bool IsThai(char32_t c) { return InRange(c, 0x0E00, 0x0E7F); }
bool IsCjk(char32_t c) {
  return InRange(c, 0x1100, 0x11FF) || InRange(c, 0x3000, 0x30FF) || InRange(c, 0x3130, 0x318F) ||
         InRange(c, 0x3400, 0x9FFF) || InRange(c, 0xAC00, 0xD7AF) || InRange(c, 0xFF00, 0xFFEF);
}

// The face shipped for a character's script, if the resource tree has it
// (looked up once per tree: this runs for every character measured).
Font* ScriptFace(char32_t c) {
  const char* name = IsArabic(c) ? "NotoSansArabic" : IsThai(c) ? "NotoSansThai" : IsCjk(c) ? "NotoSansCJK" : nullptr;
  if (!name) return nullptr;
  // The root is part of the key, so a changed resource tree is looked up again; an absent face is
  // stored as nullptr and not searched for twice.
  static std::map<std::pair<std::string, std::string>, std::shared_ptr<Font>> faces;
  auto key = std::make_pair(Resources::Root().string(), std::string(name));
  auto found = faces.find(key);
  if (found == faces.end()) {
    std::error_code ec;
    // Checked before Font::Get, which would log an error for a face the tree merely does not ship.
    bool shipped = std::filesystem::is_regular_file(Resources::Root() / "Fonts" / (key.second + ".ttf"), ec);
    found = faces.emplace(key, shipped ? Font::Get(name) : nullptr).first;
  }
  Font* font = found->second.get();
  return font && font->HasGlyph(c) ? font : nullptr;
}

// Tries a direct path, the resource tree, then the system folder; an empty result means none has
// the file. The error_code overloads turn a file system error into a plain miss instead of an
// exception.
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

// Looks beside the regular file for styled ones, indexed by FontStyle value. For Sans.ttf in
// italic it tries Sans-Oblique.ttf, then Sans-Italic.ttf, and the first hit stays. An empty entry
// makes At imitate the style.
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
  // A miss is cached as nullptr too, so a missing font is searched for and logged once per name.
  Cache()[name] = f;
  return f;
}

// Names without a font are skipped. Chains built earlier keep the fonts they copied.
void Font::SetFallbacks(const std::vector<std::string>& names) {
  auto& list = FallbackList();
  list.clear();
  for (const auto& n : names)
    if (auto f = Get(n)) list.push_back(f);
}

const std::vector<std::shared_ptr<Font>>& Font::Fallbacks() { return FallbackList(); }

// The caches are static and may be torn down after SDL_ttf has quit, when a face can no longer be
// closed.
Font::~Font() {
  if (TTF_WasInit())
    for (auto& [key, f] : sizes_) TTF_CloseFont(f);
}

// The returned face belongs to this Font and dies when the size cache is emptied, so fetch it
// again for each use rather than storing it.
TTF_Font* Font::At(int pixelSize, FontStyle style) {
  if (pixelSize < 1 || !StartTtf()) return nullptr;
  auto key = std::make_pair(pixelSize, int(style));
  auto it = sizes_.find(key);
  if (it != sizes_.end()) return it->second;
  // With 24 combinations of size and style open, a new one first closes them all, including faces
  // returned earlier.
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
  // Bold and slant are synthesised only when the regular file stands in; a real bold file would
  // otherwise be thickened twice.
  if (own.empty() && (style == FontStyle::Bold || style == FontStyle::BoldAndItalic)) s |= TTF_STYLE_BOLD;
  if (own.empty() && (style == FontStyle::Italic || style == FontStyle::BoldAndItalic)) s |= TTF_STYLE_ITALIC;
  TTF_SetFontStyle(f, s);
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  sizes_[key] = f;
  return f;
}

// Asks at one fixed size, so coverage tests take a single entry in the size cache.
bool Font::HasGlyph(char32_t c) {
  TTF_Font* f = At(32, FontStyle::Normal);
  return f && TTF_GlyphIsProvided32(f, Uint32(c)) != 0;
}

// Get hands out one object per name, so comparing pointers keeps a primary that is also a fallback
// from being listed twice.
FontChain::FontChain(std::shared_ptr<Font> primary) {
  if (primary) fonts_.push_back(std::move(primary));
  for (const auto& f : Font::Fallbacks())
    if (fonts_.empty() || f != fonts_.front()) fonts_.push_back(f);
}

Shaping ShapingOf(char32_t c) {
  return IsArabic(c) ? Shaping::RightToLeft : IsThai(c) ? Shaping::LeftToRight : Shaping::None;
}

const char* ShapingScript(char32_t c) { return IsArabic(c) ? "Arab" : IsThai(c) ? "Thai" : nullptr; }

Font* FontChain::For(char32_t c) const {
  if (Font* face = ScriptFace(c)) return face;
  for (const auto& f : fonts_)
    if (f->HasGlyph(c)) return f.get();
  return nullptr;
}

float FontChain::Advance(char32_t c, int size, FontStyle style) const {
  // For comes before At because its glyph test can itself empty the size cache and close a face
  // fetched earlier.
  Font* font = For(c);
  TTF_Font* f = font ? font->At(size, style) : nullptr;
  int advance = 0;
  if (!f || TTF_GlyphMetrics32(f, Uint32(c), nullptr, nullptr, nullptr, nullptr, &advance) != 0) return 0;
  return float(advance);
}

float FontChain::ShapedWidth(Font* font, const std::string& utf8, char32_t first, int size, FontStyle style) {
  TTF_Font* f = font ? font->At(size, style) : nullptr;
  if (!f) return 0;
  // The cached face keeps the direction of its last run, so it is set anew before measuring.
  TTF_SetFontDirection(f, ShapingOf(first) == Shaping::RightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  if (const char* script = ShapingScript(first)) TTF_SetFontScriptName(f, script);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return 0;
  return float(w);
}

// Taken from the first font alone, so spacing stays even whichever fallbacks a line uses; with no
// font the pixel size serves.
int FontChain::LineSkip(int size, FontStyle style) const {
  TTF_Font* f = fonts_.empty() ? nullptr : fonts_.front()->At(size, style);
  return f ? TTF_FontLineSkip(f) : size;
}

int FontChain::Ascent(int size, FontStyle style) const {
  TTF_Font* f = fonts_.empty() ? nullptr : fonts_.front()->At(size, style);
  return f ? TTF_FontAscent(f) : size;
}

}  // namespace eng
